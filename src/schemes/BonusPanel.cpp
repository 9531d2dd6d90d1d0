#include "BonusPanel.h"

#include "AmountFormatting.h"
#include "SchemeBuilding.h"

#include "runtime/TextMask.h"
#include "runtime/containers/Container.h"
#include "runtime/elements/PlanSummary.h"
#include "runtime/elements/THIDoData.h"
#include "runtime/elements/THIFormatStr.h"
#include "runtime/elements/THIHub.h"
#include "runtime/elements/THIIf_else.h"
#include "runtime/elements/THIMath.h"
#include "runtime/elements/THIMemory.h"
#include "runtime/mathparse/THIMathParse.h"
#include "widgets/controls/THIEdit.h"
#include "widgets/controls/THILabel.h"
#include "widgets/forms/THIMainForm.h"
#include "widgets/forms/THIPanel.h"

namespace fli {
namespace {

std::unique_ptr<THIEdit> textBox(Runtime& rt, THIPanel& panel, int left, int width,
                                 const char* text, const char* name, const char* hint) {
    auto box = std::make_unique<THIEdit>(rt);
    place(*box, left, 45, width, 20);
    // Digits only, as the sum box: what the box shows is the number the formula reads.
    box->kind = THIEdit::Kind::Digits;
    box->text = utf8ToCp1251(text);
    box->color = clWindow;
    box->accessibleName = rt.localText("BonusPanel", name);
    box->hint = rt.localText("BonusPanel", hint);
    box->notDigitsHint = rt.localText("BonusPanel", "Только цифры");
    box->init(&panel);
    return box;
}

std::unique_ptr<THILabel> label(Runtime& rt, THIPanel& panel, int left, int top, int width,
                                const char* caption, const char* hint, bool autoSize,
                                bool shrinkToFit = false) {
    auto l = std::make_unique<THILabel>(rt);
    place(*l, left, top, width, 17);
    l->caption = rt.localText("BonusPanel", caption);
    // "%1" in a hint is the largest sum, written as the person reads numbers.
    l->hint = fillMask(rt.localText("BonusPanel", hint), {planLimit(rt.numberStyle())});
    l->autoSize = autoSize;
    l->shrinkToFit = shrinkToFit;
    l->color = clBtnFace;
    l->init(&panel);
    return l;
}

// What the panel's boxes take and what it does with them, said by their tool tips.
constexpr const char* kBonusAmountHint = QT_TRANSLATE_NOOP(
    "BonusPanel", "Сумма для бонуса: целое число; сумма с бонусом станет новой Суммой вклада");
constexpr const char* kBonusPercentHint =
    QT_TRANSLATE_NOOP("BonusPanel", "Процент бонуса: целое число процентов от суммы для бонуса");
constexpr const char* kBonusPanelHint =
    QT_TRANSLATE_NOOP("BonusPanel", "Бонус на сумму; сумма с бонусом записывается в Сумму "
                                    "вклада, если не больше %1");

} // namespace

BonusPanel::BonusPanel(THIMultiElementEx& container, Element* parentControl)
    // The panel under the logo, then the boundary: one work input in, the total out, the
    // currency label read from outside.
    : SubScheme(container, framedPanel(container.runtime(), parentControl, THIPanel::frStaticEdge,
                                       7, 80, 140, 92)) {
    Runtime& rt = runtime();
    THIPanel& area = panel();

    bonusSumBox_ = textBox(rt, area, 5, 70, "", QT_TRANSLATE_NOOP("BonusPanel", "Сумма для бонуса"),
                           kBonusAmountHint);
    bonusPercentBox_ =
        textBox(rt, area, 85, 50, "25", QT_TRANSLATE_NOOP("BonusPanel", "Процент бонуса"),
                kBonusPercentHint);

    // The bonus, a whole number. One that does not fit a 32-bit integer is a calculation
    // error rather than a wrapped number; the error goes to the too-large sentence, never
    // to a message box while the user types.
    bonusFormula_ = std::make_unique<THIMathParse>(rt);
    bonusFormula_->setArgCount(2);
    bonusFormula_->setFormula("%1* %2/100");
    bonusFormula_->resultType = THIMathParse::ResultType::Integer;
    bonusFormula_->setDefault(0.0);
    bonusFormula_->angleUnit = THIMathParse::AngleUnit::Radians;
    bonusFormula_->rejectInt32Overflow = true;

    bonusInputHub_ = hub(rt, 2, 1);

    // The panel's own copy of the number formatting.
    bonusFormattingContainer_ = std::make_unique<Container<AmountFormatting>>(rt, &area);

    // The sentence; a long one (a large bonus, a long currency label) is drawn smaller
    // rather than wrapped below the panel's edge.
    //: The bonus sentence before any bonus is computed; the same words as "Бонус на %1 %2".
    bonusLine_ = label(rt, area, 5, 70, 131, QT_TRANSLATE_NOOP("BonusPanel", "Бонус на 0"),
                       kBonusPanelHint, false, true);

    bonusLineBuilder_ = std::make_unique<THIFormatStr>(rt, 2);
    //: %1 is the bonus, grouped with "." (1.450); %2 the currency label, or nothing.
    bonusLineBuilder_->mask = rt.localText("BonusPanel", "Бонус на %1 %2");

    title_ = label(rt, area, 9, 5, 83, QT_TRANSLATE_NOOP("BonusPanel", "Расчет бонусов:"),
                   kBonusPanelHint, true);
    percentCaption_ = label(rt, area, 105, 25, 12, "%", kBonusPercentHint, true);
    sumCaption_ = label(rt, area, 20, 25, 38, QT_TRANSLATE_NOOP("BonusPanel", "Сумма:"),
                        kBonusAmountHint, true);

    // Amount plus bonus for the deposit sum; a total beyond a 32-bit integer is not sent
    // but said.
    totalAdder_ = std::make_unique<THIMath>(rt);
    totalAdder_->operation = THIMath::Operation::Add;
    totalAdder_->op1 = 0;
    totalAdder_->op2 = 0;
    totalAdder_->int32Checked = true;

    bonusRefreshHub_ = hub(rt, 3, 1);
    bonusTextMemory_ = std::make_unique<THIMemory>(rt);

    // The sentence shows a bonus only once its total has gone into the sum box.
    // A bonus or a total beyond a 32-bit sum leaves the sum box as it is and turns the
    // sentence into the too-large words, which stay through every rebuild of the sentence
    // until a change of the boxes fits again: the line, the boxes and the sum box always
    // tell the same story.
    tooLargeMemory_ = std::make_unique<THIMemory>(rt); // "1" while too large; empty at start
    acceptHub_ = hub(rt, 1, 3);
    fitsMark_ = std::make_unique<THIDoData>(rt);
    fitsMark_->value = TData::integer(0);
    bonusLoader_ = std::make_unique<THIDoData>(rt);
    tooLargeHub_ = hub(rt, 1, 2);
    tooLargeMark_ = std::make_unique<THIDoData>(rt);
    tooLargeMark_->value = TData::integer(1);
    lineChoice_ = std::make_unique<THIIf_else>(rt);
    lineChoice_->comparison = THIIf_else::Comparison::Equal;
    lineChoice_->op2 = TData::integer(1);
    tooLargeWords_ = std::make_unique<THIDoData>(rt);
    tooLargeWords_->value = TData::string(rt.localText("BonusPanel", "Итог слишком велик"));

    boundary()
        .workLink(WorkInput::kRebuildLine)
        .connect(*bonusRefreshHub_, THIHub::EventInput::doEvent2);
    bonusSumBox_->onChange.connect(*bonusInputHub_, THIHub::EventInput::doEvent1);
    bonusPercentBox_->onChange.connect(*bonusInputHub_, THIHub::EventInput::doEvent2);
    bonusFormula_->onResult.connect(*totalAdder_, THIMath::EventInput::doOperation);
    bonusFormula_->onError.connect(*tooLargeHub_, THIHub::EventInput::doEvent1);
    bonusFormula_->arg(1).connect(*bonusSumBox_, THIEdit::DataOutput::Value);
    bonusFormula_->arg(2).connect(*bonusPercentBox_, THIEdit::DataOutput::Value);
    bonusInputHub_->onEvents[0].connect(*bonusFormula_, THIMathParse::EventInput::doCalc);
    bonusFormattingContainer_->eventOutput(AmountFormatting::Output::kFormatted)
        .connect(*bonusTextMemory_, THIMemory::EventInput::doValue);
    bonusLineBuilder_->onResult.connect(*bonusLine_, THILabel::EventInput::doText);
    bonusLineBuilder_->dataStr[0].connect(*bonusTextMemory_, THIMemory::DataOutput::value);
    bonusLineBuilder_->dataStr[1].connect(boundary(), DataPoint::kCurrencyLabel);
    totalAdder_->onResult.connect(*acceptHub_, THIHub::EventInput::doEvent1);
    totalAdder_->onOverflow.connect(*tooLargeHub_, THIHub::EventInput::doEvent1);
    totalAdder_->dataOp1.connect(*bonusSumBox_, THIEdit::DataOutput::Value);
    totalAdder_->dataOp2.connect(*bonusFormula_, THIMathParse::DataOutput::result);
    bonusRefreshHub_->onEvents[0].connect(*lineChoice_, THIIf_else::EventInput::doCompare);
    bonusTextMemory_->onValue.connect(*bonusRefreshHub_, THIHub::EventInput::doEvent1);

    // The total fits: the sentence shows the bonus, then the sum box takes the total.
    acceptHub_->onEvents[0].connect(*fitsMark_, THIDoData::EventInput::doData);
    acceptHub_->onEvents[1].connect(*bonusLoader_, THIDoData::EventInput::doData);
    acceptHub_->onEvents[2].connect(boundary(), Output::kTotal);
    fitsMark_->onEventData.connect(*tooLargeMemory_, THIMemory::EventInput::doValue);
    bonusLoader_->dataValue.connect(*bonusFormula_, THIMathParse::DataOutput::result);
    bonusLoader_->onEventData.connect(*bonusFormattingContainer_,
                                      AmountFormatting::WorkInput::kFormat);
    // Too large: the sentence says so, and the sum box hears nothing.
    tooLargeHub_->onEvents[0].connect(*tooLargeMark_, THIDoData::EventInput::doData);
    tooLargeHub_->onEvents[1].connect(*bonusRefreshHub_, THIHub::EventInput::doEvent3);
    tooLargeMark_->onEventData.connect(*tooLargeMemory_, THIMemory::EventInput::doValue);
    lineChoice_->dataOp1.connect(*tooLargeMemory_, THIMemory::DataOutput::value);
    lineChoice_->onTrue.connect(*tooLargeWords_, THIDoData::EventInput::doData);
    lineChoice_->onFalse.connect(*bonusLineBuilder_, THIFormatStr::EventInput::doFormat);
    tooLargeWords_->onEventData.connect(*bonusLine_, THILabel::EventInput::doText);

    // The formatting copy is built between the percent box and the bonus line.
    bonusFormattingContainer_->build();

    THIMainForm::enableTabulationFor(area);
}

BonusPanel::~BonusPanel() = default;

} // namespace fli
