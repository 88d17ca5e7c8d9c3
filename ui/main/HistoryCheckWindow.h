#pragma once

#include <QDialog>
#include <optional>

class Dialogs;
class DrawStore;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// "数据检查": lists what is wrong with the stored history (issues missing
// from a year's sequence, issues of an unusual width, rows whose derived
// columns are stale, rows that hold no draw, issues stored twice) and
// repairs it: "重新计算" derives every row again, "修改号码" corrects one
// draw's number, "删除" removes one row (picked by its row id) or every row
// of an issue, "统一期号" brings the issues of the other width to the history's.
class HistoryCheckWindow : public QDialog
{
    Q_OBJECT
public:
    HistoryCheckWindow(DrawStore& store, Dialogs& dialogs, QWidget* parent = nullptr);

    static const QString kCaption;
    // Rows that hold no draw listed at most; the summary counts them all.
    static constexpr int kListedRows = 1000;

signals:
    // Stored rows changed: the grid should show them again.
    void historyChanged();

private:
    void refresh();
    void rederiveAll();
    void changeNumber();
    void deleteRows();
    void unifyWidth();
    void pickRow();

    DrawStore& m_store;
    Dialogs& m_dialogs;
    QLabel* m_summary;
    QTableWidget* m_problems;
    QLineEdit* m_issue;
    QLineEdit* m_number;
    QPushButton* m_change;
    QPushButton* m_delete;
    QPushButton* m_rederive;
    QPushButton* m_unify;
    // The table row picked by its id (a row without a usable issue, or one
    // of an issue stored twice) while the issue box still shows its name.
    std::optional<qint64> m_pickedRow;
    QString m_pickedName;
};
