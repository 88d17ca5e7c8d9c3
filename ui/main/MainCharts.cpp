// The main window's two chart tabs. Each tab does its own drawing; the
// handlers here keep the designer's names for its controls and forward.
#include "ui/main/ChartTab.h"
#include "ui/widgets/RangeFollower.h"
#include "ui/main/Main.h"

// Makes both chart tabs over the same store and dialogs, wires each tab's signals to the handlers
// that keep the designer's names, then gives each tab a RangeFollower over its start and end
// selectors. followHistory later walks m_positionRange and m_sumRange with the grid's follower, so
// all three must exist before the history is first followed.
void TFrmMain::buildChartTabs()
{
    m_positionChart = new ChartTab(ChartTab::Kind::Position, m_store, m_dialogs);
    connect(m_positionChart, &ChartTab::runClicked, this, &TFrmMain::SpeedButton24Click);
    connect(m_positionChart, &ChartTab::threeDClicked, this, &TFrmMain::CheckBox7Click);
    connect(m_positionChart, &ChartTab::lineClicked, this, &TFrmMain::CheckBox8Click);
    connect(m_positionChart, &ChartTab::depthChanged, this, &TFrmMain::ScrollBar5Change);
    connect(m_positionChart, &ChartTab::removerClicked, this, &TFrmMain::SpeedButton33Click);
    // A press arrives with a QPoint; the lambda unpacks it into the x, y form the handler takes,
    // and only y is used there.
    connect(
        m_positionChart, &ChartTab::chartPressed, this,
        [this](Qt::MouseButton b, Qt::KeyboardModifiers m, const QPoint& p) { Chart5MouseDown(b, m, p.x(), p.y()); });

    m_sumChart = new ChartTab(ChartTab::Kind::Sum, m_store, m_dialogs);
    connect(m_sumChart, &ChartTab::runClicked, this, &TFrmMain::SpeedButton27Click);
    connect(m_sumChart, &ChartTab::threeDClicked, this, &TFrmMain::CheckBox11Click);
    connect(m_sumChart, &ChartTab::lineClicked, this, &TFrmMain::CheckBox12Click);
    connect(m_sumChart, &ChartTab::depthChanged, this, &TFrmMain::ScrollBar8Change);
    connect(m_sumChart, &ChartTab::removerClicked, this, &TFrmMain::SpeedButton32Click);
    connect(
        m_sumChart, &ChartTab::chartPressed, this,
        [this](Qt::MouseButton b, Qt::KeyboardModifiers m, const QPoint& p) { Chart8MouseDown(b, m, p.x(), p.y()); });

    // Each follower watches the tab's own selectors and is also handed the tab's quick-range
    // control, so the charts follow the stored history as the grid's range does.
    m_positionRange = new RangeFollower(m_positionChart->startSelector(), m_positionChart->endSelector(), this);
    m_positionRange->attach(m_positionChart->quickRange());
    m_sumRange = new RangeFollower(m_sumChart->startSelector(), m_sumChart->endSelector(), this);
    m_sumRange->attach(m_sumChart->quickRange());
}

void TFrmMain::SpeedButton24Click()
{
    // A click draws with false; followHistory redraws both tabs with true after the stored history
    // changes.
    m_positionChart->draw(false);
}

// Keeps whichever series "直线图" last chose.
void TFrmMain::SpeedButton27Click()
{
    m_sumChart->draw(false);
}

void TFrmMain::CheckBox7Click()
{
    m_positionChart->applyThreeD();
}

void TFrmMain::CheckBox8Click()
{
    m_positionChart->applyLineOrBars();
}

void TFrmMain::CheckBox11Click()
{
    m_sumChart->applyThreeD();
}

void TFrmMain::CheckBox12Click()
{
    m_sumChart->applyLineOrBars();
}

void TFrmMain::ScrollBar5Change()
{
    m_positionChart->applyDepth();
}

void TFrmMain::ScrollBar8Change()
{
    m_sumChart->applyDepth();
}

// Button and modifiers are ignored, so any button adds a guide line, placed at the height of the
// press.
void TFrmMain::Chart5MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int, int y)
{
    m_positionChart->addGuideLine(y);
}

void TFrmMain::Chart8MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int, int y)
{
    m_sumChart->addGuideLine(y);
}

// Clears the guide lines that presses on the position chart added; the sum chart has its own.
void TFrmMain::SpeedButton33Click()
{
    m_positionChart->removeGuideLines();
}

void TFrmMain::SpeedButton32Click()
{
    m_sumChart->removeGuideLines();
}
