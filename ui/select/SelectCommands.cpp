// The selection window's commands: bet generation, random selection, export
// and the history filter.
#include "core/BetGeneration.h"
#include "core/ExpectedReturn.h"
#include "core/RandomSelection.h"
#include "core/SelectionText.h"
#include "exchange/BetTextFile.h"
#include "exchange/SchemeRecord.h"
#include "store/DrawStore.h"
#include "ui/analysis/IsPrize.h"
#include "ui/select/BacktestWindow.h"
#include "ui/select/BetListModel.h"
#include "ui/select/ConditionCheckWindow.h"
#include "ui/select/ExtendedFilterPage.h"
#include "ui/select/Print.h"
#include "ui/select/SelectHistory.h"
#include "ui/select/select.h"
#include "ui/widgets/CommandGuard.h"
#include "ui/widgets/Dialogs.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

// Gathers the three digit boxes, every range control, the extended page and the two text options
// into one GenerationInput and has checkGeneration judge it. The parsed values are filled in only
// after the check passes, and the bet kind comes from the radio buttons.
std::optional<TFrm_Select::Selection> TFrm_Select::readSelection(bool needDigits)
{
    static const QString kAllDigits = QStringLiteral("0123456789");
    Selection selection;
    GenerationInput input;
    input.digits1 = Edit1->text();
    input.digits2 = Edit2->text();
    input.digits3 = Edit3->text();
    // An empty row becomes all ten digits only when digits are not needed, as for the condition
    // check on history. A row that holds digits is kept as typed.
    if (!needDigits)
        for (QString* digits : {&input.digits1, &input.digits2, &input.digits3})
            if (digits->isEmpty())
                *digits = kAllDigits;
    GenerationConditions& c = input.ranges;
    c.sum = m_sum.value();
    c.odd = m_odd.value();
    c.big = m_big.value();
    c.ac = m_ac.value();
    c.same = m_same.value();
    c.span = m_span.value();
    c.prime = m_prime.value();
    c.route0 = m_route0.value();
    c.route1 = m_route1.value();
    c.extended = m_extended->value();
    input.singleSumsTicked = CheckBox12->isChecked();
    input.singleSumsText = Edit11->text();
    input.limitTicked = CheckBox11->isChecked();
    input.limitText = Edit9->text();
    // Only the first problem is shown. The focus then moves to the box it names, and any other
    // problem leaves the focus where it is.
    if (const auto problem = checkGeneration(input)) {
        m_dialogs.message(this, problem->message);
        if (problem->focus == GenerationProblem::Focus::Limit)
            Edit9->setFocus();
        else if (problem->focus == GenerationProblem::Focus::SingleSums)
            Edit11->setFocus();
        return std::nullopt;
    }
    // The sums stay in the box: the next run reads the same list again.
    if (input.singleSumsTicked)
        c.singleSums = parseSingleSums(input.singleSumsText);
    // When parseLimit gives nothing, the box is rewritten to "0", so the box and the limit used
    // agree.
    if (input.limitTicked) {
        std::optional<int> limit = parseLimit(input.limitText);
        if (!limit) {
            Edit9->setText(QStringLiteral("0"));
            limit = 0;
        }
        c.limit = limit;
    }
    selection.digits1 = input.digits1;
    selection.digits2 = input.digits2;
    selection.digits3 = input.digits3;
    selection.conditions = c;
    // RadioButton2 gives Group3 and RadioButton3 gives Group6. Anything else, RadioButton1
    // included, gives Direct.
    selection.kind = RadioButton2->isChecked()   ? BetKind::Group3
                     : RadioButton3->isChecked() ? BetKind::Group6
                                                 : BetKind::Direct;
    return selection;
}

void TFrm_Select::SpeedButton2Click()
{
    runGuarded(m_dialogs, this, [this] {
        const std::optional<Selection> selection = readSelection();
        if (!selection)
            return;
        const Selection& s = *selection;
        const QString latest = m_store.latestNumber();
        // The direct count is the product of the row lengths, whatever the conditions or kind:
        // rows "123", "45" and "0123456789" give 3*2*10 = 60.
        setDirectCombinations(int(s.digits1.size() * s.digits2.size() * s.digits3.size()));
        GenerationResult result = generateBets(s.digits1, s.digits2, s.digits3, s.kind, s.conditions, latest);
        const int count = int(result.bets.size());
        showManualBets(result.bets);
        // An empty list counts as exported, so unexportedBets adds nothing for it.
        m_manualExported = result.bets.empty();
        SpeedButton12->setEnabled(true);
        m_prizeCheckButton->setEnabled(true);
        // A limited run sets the count too, so it never describes an older list.
        Label25->setText(QString::number(count));
        // Export, the prize check and the return summary all read this kind, not the radio buttons
        // as they stand later.
        m_listedKind = s.kind;
        showExpectedReturn(count);
        // An incomplete run keeps its list and count, but shows no message and does not enable the
        // history filter.
        if (!result.complete)
            return;
        m_dialogs.message(this, SelectText::generated(count));
        SeSkinButton1->setEnabled(true);
    });
}

// The current selection tried on past draws, in a window of its own.
void TFrm_Select::backtest()
{
    runGuarded(m_dialogs, this, [this] {
        const std::optional<Selection> selection = readSelection();
        if (!selection)
            return;
        BacktestWindow window(m_store, m_dialogs, selection->digits1, selection->digits2, selection->digits3,
                              selection->kind, selection->conditions, this);
        window.setTries(&m_tries);
        const SchemeSelection current{selection->digits1, selection->digits2, selection->digits3, selection->kind,
                                      selection->conditions};
        // The since-saved start is offered only when sinceSavedMark finds a mark for the saved or
        // loaded scheme, the store's game and this selection.
        if (const std::optional<SchemeMark> mark = sinceSavedMark(m_scheme, m_store.game(), current))
            window.offerSinceSaved(*mark);
        window.run();
        m_dialogs.exec(&window);
    });
}

// Each ticked condition tried on the drawn numbers of past draws.
void TFrm_Select::checkConditionsOnHistory()
{
    runGuarded(m_dialogs, this, [this] {
        const std::optional<Selection> selection = readSelection(false);
        if (!selection)
            return;
        ConditionCheckWindow window(m_store, m_dialogs, selection->conditions, selection->kind, this);
        window.run();
        m_dialogs.exec(&window);
    });
}

void TFrm_Select::SpeedButton3Click()
{
    runGuarded(m_dialogs, this, [this] {
        // The seed is drawn before the input check, so a refused click still uses one value from
        // the source.
        const quint32 seed = m_seedSource();
        RandomConditions c;
        c.sum = m_randomSum.value();
        c.odd = m_randomOdd.value();
        c.big = m_randomBig.value();
        c.ac = m_randomAc.value();
        c.same = m_randomSame.value();
        c.useExtended = m_useExtended->isChecked();
        c.extended = m_extended->value();
        const RandomRequest request = checkRandomSelection(Edit8->text(), c);
        if (!request.problem.isEmpty()) {
            m_dialogs.message(this, request.problem);
            return;
        }
        // The latest draw is read only when a condition compares with it: the same-digit range, or
        // repeat or neighbour when the extended page is in use. Otherwise an empty string goes in.
        const bool needsLatest =
            c.same.ticked || (c.useExtended && (c.extended.repeat.ticked || c.extended.neighbour.ticked));
        const QString latest = needsLatest ? m_store.latestNumber() : QString();
        RandomResult result = selectRandomBets(request.count, c, latest, seed);
        // Giving up is reported first. Otherwise a short list reports how many bets were
        // available.
        if (result.gaveUp)
            m_dialogs.message(this, SelectText::kGaveUp);
        else if (int(result.bets.size()) < request.count)
            m_dialogs.message(this, SelectText::onlyAvailable(result.available));
        // An empty result shows one blank row. A full random list has no blank row, unlike the
        // manual list.
        const int emptyRows = result.bets.empty() ? 1 : 0;
        const int count = int(result.bets.size());
        m_randomExported = result.bets.empty();
        m_randomBets->setBets(std::move(result.bets), emptyRows);
        // Random bets are 直选 and all different.
        m_randomReturn->setText(ReturnText::summary(expectedReturn(BetKind::Direct, count)));
        SpeedButton13->setEnabled(true);
        m_randomPrizeCheckButton->setEnabled(true);
    });
}

void TFrm_Select::SpeedButton12Click()
{
    // The list is marked exported once the print window returns, however it closed, and also when
    // no print window is set.
    exportBets(m_manualBets->bets(), m_listedKind);
    m_manualExported = true;
}

void TFrm_Select::SpeedButton13Click()
{
    exportBets(m_randomBets->bets(), BetKind::Direct);
    m_randomExported = true;
}

int TFrm_Select::unexportedBets() const
{
    // Each list counts only while unexported: an unexported manual list of 60 and an exported
    // random list give 60.
    return (m_manualExported ? 0 : int(m_manualBets->bets().size())) +
           (m_randomExported ? 0 : int(m_randomBets->bets().size()));
}

void TFrm_Select::exportBets(const BetList& bets, BetKind kind)
{
    if (!m_print)
        return;
    m_print->setBetLines(betTextLines(bets));
    // The print window's 中奖查询 checks its memo as it then stands.
    const QMetaObject::Connection asked = connect(m_print, &TFrm_Print::prizeCheckAsked, this,
                                                  [this, kind](const QString& lines) { checkPrizes(m_print, lines, kind); });
    // The connection lives only while this print window is open. Later print requests therefore do
    // not reach checkPrizes with this kind.
    m_dialogs.exec(m_print);
    disconnect(asked);
}

void TFrm_Select::checkPrizes(QWidget* parent, const QString& lines, BetKind kind)
{
    // Capturing by reference is enough, since the window runs and closes within this call.
    runGuarded(m_dialogs, parent, [&] {
        TFrm_IsPrize window(m_store, m_dialogs, parent);
        window.keepSizeIn(m_userFolder);
        // Only Direct maps to direct tickets. Group3 and Group6 both check as group tickets.
        window.setBetList(lines, kind == BetKind::Direct ? TicketKind::Direct : TicketKind::Group);
        m_dialogs.exec(&window);
    });
}

void TFrm_Select::prizeCheckManual()
{
    checkPrizes(this, betTextLines(manualBets()).join(QLatin1Char('\n')), m_listedKind);
}

void TFrm_Select::prizeCheckRandom()
{
    checkPrizes(this, betTextLines(m_randomBets->bets()).join(QLatin1Char('\n')), BetKind::Direct);
}

void TFrm_Select::SeSkinButton1Click()
{
    if (!m_history)
        return;
    // The filter works on this window's list and hands back what it leaves.
    m_history->setBets(manualBets());
    const QMetaObject::Connection shown =
        connect(m_history, &TFrm_SelectHistory::betsThinned, this, &TFrm_Select::showManualBets);
    const QMetaObject::Connection done = connect(m_history, &TFrm_SelectHistory::filtered, this,
                                                 [this](const BetList&, int removed) { lowerFilteredCount(removed); });
    m_dialogs.exec(m_history);
    disconnect(shown);
    disconnect(done);
    // The list is taken back after the filter closes, so the filter holds no list between
    // openings.
    m_history->setBets(std::nullopt);
}

const BetList& TFrm_Select::manualBets() const
{
    return m_manualBets->bets();
}

void TFrm_Select::showManualBets(const BetList& bets)
{
    m_manualBets->setBets(bets, 1);
}

void TFrm_Select::lowerFilteredCount(int removed)
{
    // The count comes from the label itself: 60 shown and 12 removed give 48. The expected return
    // is then recomputed for 48 bets.
    const int count = Label25->text().toInt() - removed;
    Label25->setText(QString::number(count));
    showExpectedReturn(count);
}

void TFrm_Select::showExpectedReturn(int bets)
{
    // The kind is the one of the last generated list, so changing the radio buttons afterwards
    // does not change this figure.
    m_expectedReturn->setText(ReturnText::summary(expectedReturn(m_listedKind, bets)));
}

void TFrm_Select::setDirectCombinations(int combinations)
{
    Label23->setText(QString::number(combinations));
}
