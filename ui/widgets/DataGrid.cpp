/*
 * Extends a table view with three overlays: a frozen copy of column 0 that is shown when two or
 * more frozen columns are set, a footer strip over the bottom of the cells, and a canvas on top
 * for lines that callers draw. The frozen view shares the grid's model, delegate and selection
 * model. The grid's vertical bar leads and the frozen view follows it, except that a user scroll
 * over the frozen column is passed back into the grid's bar. updateGeometries widens the scroll
 * range by the footer height, and layoutOverlays places the overlays after every geometry change.
 * m_followLastRow keeps the last row in view through range changes until the user scrolls away
 * from the bottom, and m_layingOut marks bar changes made by layout so they do not count as user
 * scrolls.
 */
#include "ui/widgets/DataGrid.h"

#include "ui/widgets/DataGridParts.h"
#include "ui/widgets/FigureFit.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <utility>

DataGrid::DataGrid(QWidget* parent)
    : QTableView(parent), m_frozen(new FrozenView(this)), m_footerRow(new FooterRow(this)), m_canvas(new Canvas(this))
{
    setHorizontalHeader(new Header(this));
    setVerticalHeader(new Indicator(this));
    setItemDelegate(new Delegate(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setWordWrap(false);
    // Releases over the cells are caught here and passed on by eventFilter as mouseReleased.
    viewport()->installEventFilter(this);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &DataGrid::titleClicked);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, m_footerRow, qOverload<>(&QWidget::update));
    // A new width for column 0 is copied to the frozen copy, so that the copy covers the same
    // cells exactly.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column) {
        if (column == 0)
            m_frozen->setColumnWidth(0, columnWidth(0));
        layoutOverlays();
        m_footerRow->update();
    });

    // The frozen copy of column 0 over the left edge of the cells.
    m_frozen->setHorizontalHeader(new Header(m_frozen));
    m_frozen->verticalHeader()->hide();
    m_frozen->setItemDelegate(itemDelegate());
    m_frozen->setFocusPolicy(Qt::NoFocus);
    m_frozen->setFrameShape(QFrame::NoFrame);
    m_frozen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_frozen->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_frozen->setSelectionMode(QAbstractItemView::SingleSelection);
    m_frozen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_frozen->setWordWrap(false);
    m_frozen->viewport()->installEventFilter(this);
    m_frozen->hide();
    // The frozen view has its own header, so a click on it is reported as column 0, the only
    // column it shows.
    connect(m_frozen->horizontalHeader(), &QHeaderView::sectionClicked, this, [this] { emit titleClicked(0); });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &DataGrid::verticalScrolled);
    // A range that changes under a followed last row (a resize, footer rows,
    // a reset) keeps it followed, even through a moment when all rows fit.
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this](int, int maximum) {
        if (!m_followLastRow)
            return;
        // The previous flag is saved instead of just set. This keeps verticalScrolled from
        // treating this setValue as a user scroll. Restoring it afterwards, rather than clearing
        // it, leaves it true when the change happens inside updateGeometries.
        const bool layingOut = std::exchange(m_layingOut, true);
        verticalScrollBar()->setValue(maximum);
        m_layingOut = layingOut;
    });
    // One vertical position for both: the grid's bar leads; a wheel or a
    // click over the frozen column moves the grid's bar, which leads again.
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, m_frozen, &FrozenView::followGrid);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, m_frozen, &FrozenView::followGrid);
    connect(m_frozen->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        // Only a scroll the user makes on the frozen view is passed back. When the frozen view
        // only follows the grid, its value already equals the grid's value, so the two bars never
        // chase each other.
        if (m_frozen->scrolledByUser() && value != verticalScrollBar()->value())
            verticalScrollBar()->setValue(value);
    });
    // Row heights are mirrored one by one, so that custom heights line up in the frozen column.
    connect(verticalHeader(), &QHeaderView::sectionResized, m_frozen,
            [this](int row, int, int size) { m_frozen->setRowHeight(row, size); });
}

DataGrid::~DataGrid()
{
    // The scroll bars outlive this part of the grid while its bases tear
    // down; nothing of the grid may answer their last signals.
    disconnect(verticalScrollBar(), nullptr, this, nullptr);
    disconnect(horizontalHeader(), nullptr, this, nullptr);
    // The frozen view is deleted here rather than left to the child cleanup in the base
    // destructors.
    delete m_frozen;
}

void DataGrid::setModel(QAbstractItemModel* model)
{
    QTableView::setModel(model);
    m_frozen->setModel(model);
    // Sharing the selection model makes a selected row show in both views at once.
    m_frozen->setSelectionModel(selectionModel());
    if (selectionModel())
        connect(selectionModel(), &QItemSelectionModel::currentRowChanged, verticalHeader()->viewport(),
                qOverload<>(&QWidget::update));
    if (model) {
        // A reset or new columns would show columns 1 and beyond in the frozen view, so they are
        // hidden again.
        connect(model, &QAbstractItemModel::modelReset, this, &DataGrid::syncFrozenColumns);
        connect(model, &QAbstractItemModel::columnsInserted, this, &DataGrid::syncFrozenColumns);
    }
    syncFrozenColumns();
}

void DataGrid::syncFrozenColumns()
{
    const int columns = model() ? model()->columnCount() : 0;
    // Every column but 0 is hidden in the frozen view. With no model or no columns, nothing is
    // hidden or sized.
    for (int column = 1; column < columns; ++column)
        m_frozen->setColumnHidden(column, true);
    if (columns > 0)
        m_frozen->setColumnWidth(0, columnWidth(0));
    m_frozen->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    m_frozen->followGrid();
}

void DataGrid::setFrozenCols(int count)
{
    m_frozenCols = count;
    // A count of 0 or 1 keeps column 0 scrolling with the rest. The frozen view appears only from
    // 2 upward.
    m_frozen->setVisible(count >= 2);
    m_frozen->setShowGrid(showGrid());
    m_frozen->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    layoutOverlays();
    m_footerRow->update();
}

void DataGrid::setGridLines(bool shown)
{
    setShowGrid(shown);
    m_frozen->setShowGrid(shown);
}

void DataGrid::setDefaultDrawing(bool on)
{
    m_defaultDrawing = on;
}

void DataGrid::setFooter(int row, int column, const Footer& footer)
{
    m_footers[{row, column}] = footer;
    m_footerRow->update();
}

DataGrid::Footer DataGrid::footer(int row, int column) const
{
    const auto found = m_footers.find({row, column});
    // A cell with no footer set reads as a default Footer.
    return found == m_footers.end() ? Footer{} : found->second;
}

void DataGrid::setFooterRows(int rows)
{
    // There is always at least one footer row. Footers at rows at or past the new count are
    // dropped: going from 3 rows to 2 discards every entry of row 2.
    rows = std::max(1, rows);
    if (rows == m_footerRows)
        return;
    m_footerRows = rows;
    std::erase_if(m_footers, [rows](const auto& footer) { return footer.first.first >= rows; });
    updateGeometries();
    m_footerRow->update();
}

void DataGrid::setFooterColor(const QColor& color)
{
    m_footerColor = color;
    m_footerRow->update();
}

void DataGrid::drawCanvasLine(const QLine& line, const QPen& pen)
{
    m_canvasLines.push_back({line, pen});
    m_canvas->update();
}

void DataGrid::clearCanvas()
{
    m_canvasLines.clear();
    m_canvas->update();
}

void DataGrid::repaintAll()
{
    viewport()->update();
    m_frozen->viewport()->update();
    horizontalHeader()->viewport()->update();
    m_frozen->horizontalHeader()->viewport()->update();
    verticalHeader()->viewport()->update();
    m_footerRow->update();
    m_canvas->update();
}

QRect DataGrid::cellRect(const QModelIndex& index) const
{
    if (!index.isValid())
        return {};
    // With the frozen copy shown, column 0 is drawn there, so it is measured in that view. An
    // empty rect, such as a cell scrolled out of view, is returned without mapping.
    if (index.column() == 0 && m_frozenCols >= 2) {
        const QRect r = m_frozen->visualRect(index);
        return r.isEmpty() ? r : r.translated(m_frozen->viewport()->mapTo(this, QPoint(0, 0)));
    }
    const QRect r = visualRect(index);
    return r.isEmpty() ? r : r.translated(viewport()->mapTo(this, QPoint(0, 0)));
}

QRect DataGrid::titleRect(int column) const
{
    const QHeaderView* header = column == 0 && m_frozenCols >= 2 ? m_frozen->horizontalHeader() : horizontalHeader();
    const QRect r(header->sectionViewportPosition(column), 0, header->sectionSize(column), header->height());
    return r.translated(header->viewport()->mapTo(this, QPoint(0, 0)));
}

void DataGrid::updateGeometries()
{
    // The range and value set below come from layout, not from the user, so verticalScrolled must
    // not change following because of them.
    m_layingOut = true;
    QTableView::updateGeometries();
    // The footer covers the bottom of the cells: leave room to scroll the
    // last row above it.
    if (verticalHeader()) {
        QScrollBar* bar = verticalScrollBar();
        const int footer = m_footerRow->sizeHint().height();
        const int length = verticalHeader()->length();
        // Rows 400 px long, a 20 px footer and a 300 px viewport give a maximum of 120, which lets
        // the last row scroll clear of the footer. The maximum is never below 0.
        bar->setRange(0, std::max(0, length + footer - viewport()->height()));
        if (m_followLastRow)
            bar->setValue(bar->maximum());
    }
    m_layingOut = false;
    layoutOverlays();
}

void DataGrid::followLastRow(bool on)
{
    m_followLastRow = on;
    if (on)
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

// A scroll by the user (wheel, keys, bar, a click) decides whether the last
// row is still followed: only when it ends at the last row.
void DataGrid::verticalScrolled(int value)
{
    // A value of 0 never means following. So when all rows fit (maximum 0), a user scroll turns
    // following off.
    if (!m_layingOut)
        m_followLastRow = value > 0 && value == verticalScrollBar()->maximum();
}

void DataGrid::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    QTableView::scrollTo(index, hint);
    if (!index.isValid() || !m_footerRow->isVisible())
        return;
    // The row's whole section, grid line included, clear of the footer.
    const int rowEnd = rowViewportPosition(index.row()) + rowHeight(index.row());
    // For a 300 px viewport, a 20 px footer and a row ending at 295, hidden is 15. The bar moves
    // 15 px down, but never past its maximum.
    const int hidden = rowEnd - (viewport()->height() - m_footerRow->sizeHint().height());
    if (hidden > 0)
        verticalScrollBar()->setValue(std::min(verticalScrollBar()->maximum(), verticalScrollBar()->value() + hidden));
}

// Ctrl+End and Ctrl+Home always reach the last and the first row, also when
// the current cell is already there but scrolled out of view (a plain table
// view then does nothing); Ctrl+End follows the last row again.
void DataGrid::keyPressEvent(QKeyEvent* event)
{
    const bool toEnd = event->matches(QKeySequence::MoveToEndOfDocument);
    const bool toStart = event->matches(QKeySequence::MoveToStartOfDocument);
    if ((!toEnd && !toStart) || !model() || model()->rowCount() == 0) {
        QTableView::keyPressEvent(event);
        return;
    }
    const int row = toEnd ? model()->rowCount() - 1 : 0;
    // The current column is kept, or column 0 when there is no current cell.
    const int column = currentIndex().isValid() ? currentIndex().column() : 0;
    setCurrentIndex(model()->index(row, column));
    if (toEnd) {
        followLastRow(true);
    } else {
        // Following is turned off before scrolling to the top. Otherwise the range handler could
        // pull the view back to the bottom.
        followLastRow(false);
        verticalScrollBar()->setValue(0);
    }
    event->accept();
}

void DataGrid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    layoutOverlays();
}

void DataGrid::layoutOverlays()
{
    const QRect cells = viewport()->geometry();
    const int footer = m_footerRow->sizeHint().height();
    const int left = verticalHeader()->isVisible() ? verticalHeader()->x() : cells.left();
    // The footer spans from the row indicator's left edge (or the cells' left edge when the
    // indicator is hidden) to the cells' right edge, over their bottom rows.
    m_footerRow->setGeometry(left, cells.bottom() + 1 - footer, cells.right() + 1 - left, footer);
    if (m_frozenCols >= 2) {
        const int header = horizontalHeader()->height();
        m_frozen->horizontalHeader()->setFixedHeight(header);
        // The frozen copy covers its header above the cells and reaches down to the footer, one
        // column 0 wide.
        m_frozen->setGeometry(cells.left(), cells.top() - header, columnWidth(0), cells.height() + header - footer);
        m_frozen->raise();
    }
    m_footerRow->raise();
    // The canvas covers the whole grid and is raised last, so drawn lines lie over cells, headers
    // and footer.
    m_canvas->setGeometry(rect());
    m_canvas->raise();
}

bool DataGrid::eventFilter(QObject* watched, QEvent* event)
{
    // Releases over either viewport are reported in grid coordinates. The event still goes on to
    // the base filter.
    if (event->type() == QEvent::MouseButtonRelease && (watched == viewport() || watched == m_frozen->viewport())) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = static_cast<QWidget*>(watched)->mapTo(this, mouse->position().toPoint());
        emit mouseReleased(mouse->button(), mouse->modifiers(), at);
    }
    return QTableView::eventFilter(watched, event);
}
