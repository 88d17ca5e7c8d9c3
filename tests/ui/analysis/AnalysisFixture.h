/*
 * Gives analysis-window tests a fresh empty draw store in a test directory, a scripted dialogs
 * fake and a show-count source, plus helpers that seed draws and drive a window's controls found
 * by object name. Seeding derives each record from an issue and a number and appends it in order.
 * The grid helpers read a table view's model cell by cell and its horizontal titles. drawnCell
 * renders one cell through a given handler onto a white image and reports where the ink landed.
 * The constructor creates the store file empty before opening it, so every test starts with no
 * draws.
 */
#pragma once

#include "core/DrawRecord.h"
#include "store/DrawStore.h"
#include "tests/support/FakeDialogs.h"
#include "tests/support/TestDir.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// An empty store, a scripted dialogs fake and helpers to seed draws and to
// reach a window's controls by name.
class AnalysisWindowTest : public ::testing::Test
{
protected:
    AnalysisWindowTest()
    {
        // EXPECT rather than ASSERT, because a constructor cannot return early: a failed creation
        // is reported and the store is still opened on the same path.
        EXPECT_TRUE(DrawStore::createEmpty(dir.file(DrawStore::kFileName)));
        store = std::make_unique<DrawStore>(dir.file(DrawStore::kFileName));
    }

    // Stores the numbers under issues "25001", "25002", ... in order.
    QStringList seed(const QStringList& numbers)
    {
        QStringList issues;
        for (const QString& number : numbers) {
            // The issue is "250" followed by the store's count plus one, padded to two digits.
            // With four draws stored the next is 25005. Past 99 draws the suffix takes three
            // digits, so the hundredth is 250100.
            issues << QStringLiteral("250%1").arg(store->count() + 1, 2, 10, QLatin1Char('0'));
            store->append(deriveDrawRecord(issues.last(), number, QString()));
        }
        return issues;
    }
    QStringList seedCount(int count)
    {
        QStringList numbers;
        // The value (i*37)%1000 is padded to three digits: i=0 gives 000, i=1 gives 037, i=27
        // gives 999 and i=28 gives 036. Since 37 and 1000 share no factor, the first thousand
        // numbers are all different.
        for (int i = 0; i < count; ++i)
            numbers << QStringLiteral("%1").arg((i * 37) % 1000, 3, 10, QLatin1Char('0'));
        return seed(numbers);
    }

    template <typename T> static T* child(const QWidget& window, const char* name)
    {
        // A missing name is reported as a failure that carries the name, and null is still
        // returned to the caller.
        T* found = window.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static void click(const QWidget& window, const char* name)
    {
        QTest::mouseClick(child<QAbstractButton>(window, name), Qt::LeftButton);
    }
    static void setRange(const QWidget& window, const char* firstBox, const QString& first, const char* lastBox,
                         const QString& last)
    {
        // An editable box takes the text as typed, so any text, stored or not, becomes the bound.
        // A fixed list can only select, and a text it does not offer gives findText -1, which
        // clears the selection.
        for (auto [name, text] : {std::pair{firstBox, first}, std::pair{lastBox, last}}) {
            QComboBox* box = child<QComboBox>(window, name);
            if (box->isEditable())
                box->setEditText(text);
            else
                box->setCurrentIndex(box->findText(text));
        }
    }
    // Cell texts of a grid, row by row.
    static QList<QStringList> cells(const QWidget& window, const char* grid)
    {
        QList<QStringList> rows;
        const QAbstractItemModel* model = child<QTableView>(window, grid)->model();
        for (int r = 0; r < model->rowCount(); ++r) {
            QStringList row;
            for (int c = 0; c < model->columnCount(); ++c)
                row << model->index(r, c).data().toString();
            rows << row;
        }
        return rows;
    }
    static QStringList titles(const QWidget& window, const char* grid)
    {
        QStringList list;
        const QAbstractItemModel* model = child<QTableView>(window, grid)->model();
        for (int c = 0; c < model->columnCount(); ++c)
            list << model->headerData(c, Qt::Horizontal, Qt::EditRole).toString();
        return list;
    }

    // Where a cell-drawing handler put ink when drawing `text` in a white
    // cell of `size` on `grid`, and the colours of that ink.
    struct CellInk
    {
        QRect box;
        QSet<QRgb> colours;
    };
    template <typename DrawCell>
    static CellInk drawnCell(QWidget& grid, const QString& text, QSize size, DrawCell drawCell)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionViewItem cell;
        // initFrom copies the grid's palette, font and state, so the handler draws in the grid's
        // own colours. HasDisplay marks the text as present.
        cell.initFrom(&grid);
        cell.widget = &grid;
        cell.rect = image.rect();
        cell.text = text;
        cell.features |= QStyleOptionViewItem::HasDisplay;
        drawCell(&painter, cell);
        painter.end();
        CellInk ink;
        // Every pixel that is not pure white counts as ink. Anti-aliased edges count too, so
        // colours can hold blends as well as the pen colour.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                    // Uniting one-pixel rectangles grows the box to the bounding rectangle of all
                    // ink. An image with no ink leaves the box empty.
                    ink.box |= QRect(x, y, 1, 1);
                    ink.colours.insert(image.pixel(x, y));
                }
        return ink;
    }

    TestDir dir;
    FakeDialogs dialogs;
    std::unique_ptr<DrawStore> store;
    QString showCount = QStringLiteral("40");
    // The lambda reads showCount on every call, so a window opened after a test changes it sees
    // the new value. The default is 40.
    std::function<QString()> showCountSource = [this] { return showCount; };
};
