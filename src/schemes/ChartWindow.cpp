#include "ChartWindow.h"

#include "runtime/TextMask.h"
#include "widgets/forms/THIMainForm.h"
#include "widgets/paint/THIGrapher.h"

namespace fli {

namespace {

std::unique_ptr<THIMainForm> chartWindow(Runtime& rt, Element* parentControl) {
    auto window = std::make_unique<THIMainForm>(rt);
    window->caption = rt.localText("ChartWindow", "График");
    window->placeName = rt.localText("ChartWindow", "окно графика");
    // Made to hold the chart at its design size.
    window->clientWidth = chartDesign::kWidth;
    window->clientHeight = chartDesign::kHeight;
    window->borderStyle = THIMainForm::BorderStyle::Sizeable;
    window->visible = false;
    window->icon = "ASMA"; // not among the program's resources: the owner's icon is used
    window->color = clBtnFace;
    // Without a window manager's frame, the keys are the only way to close it.
    window->closeKeys = true;
    window->init(parentControl);
    return window;
}

} // namespace

ChartWindow::ChartWindow(THIMultiElementEx& container, Element* parentControl)
    : SubScheme(container, chartWindow(container.runtime(), parentControl)) {
    Runtime& rt = runtime();

    chart_ = std::make_unique<THIGrapher>(rt);
    // Its size and colours are its design's (ChartDesign.h), which the printed chart shares.
    chart_->alignClient = true;
    chart_->gridDivisions = 11;
    chart_->xStep = 1.0;
    chart_->accessibleName = rt.localText("ChartWindow", "График");
    chart_->hint =
        rt.localText("ChartWindow", "Рост вклада: сумма на конец каждого месяца; месяц 1 стоит у "
                                    "отметки 0. Меню: правая кнопка мыши или Shift+F10");
    chart_->saveFileName = rt.localText("ChartWindow", "вклад.png");
    chart_->helpItem = true;
    // The chart tells its values: month by month as the table numbers them, by the pointer
    // or the keys, and the whole plan in its description.
    //: One month of the chart, as the table numbers it: "Мес. 7: 13.476 Руб.".
    chart_->readout.pointTip = rt.localText("ChartWindow", "Мес. %1: %2");
    chart_->readout.summary = [&rt](std::size_t months, const Cp1251Text& first,
                                    const Cp1251Text& last) {
        if (months == 1)
            //: The chart's description for a plan of one month; %1 is its amount.
            return fillMask(rt.localText("ChartWindow", "График за 1 мес.: %1"), {first});
        //: The chart's description: the plan's months, the first month's amount and the
        //: last one's: "График за 12 мес.: от 1.450 Руб. в месяце 1 до 86.381 Руб. в месяце 12".
        return fillMask(rt.localText("ChartWindow",
                                     "График за %n мес.: от %1 в месяце 1 до %2 в месяце %n",
                                     nullptr, int(months)),
                        {first, last});
    };
    chart_->readout.none = rt.localText("ChartWindow", "График пуст");
    chart_->readout.firstKey = rt.localText("ChartWindow", "Первый месяц");
    chart_->readout.previousKey = rt.localText("ChartWindow", "Предыдущий месяц");
    chart_->readout.nextKey = rt.localText("ChartWindow", "Следующий месяц");
    chart_->readout.lastKey = rt.localText("ChartWindow", "Последний месяц");
    chart_->init(&window());

    boundary().workLink(WorkInput::kAddPoint).connect(*chart_, THIGrapher::EventInput::doAdd);
    boundary().workLink(WorkInput::kClear).connect(*chart_, THIGrapher::EventInput::doClear);
    boundary().workLink(WorkInput::kShow).connect(window(), THIMainForm::EventInput::doVisible);
    chart_->onHelp.connect(boundary(), Output::kHelp);
    boundary().innerData(InnerData::kSnapshot).connect(*chart_, THIGrapher::DataOutput::shown);
    chart_->dataUnit.connect(boundary(), DataPoint::kCurrencyLabel);

    window().enableTabulation();
}

ChartWindow::~ChartWindow() = default;

} // namespace fli
