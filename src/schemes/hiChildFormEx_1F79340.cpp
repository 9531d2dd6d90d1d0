#include "hiChildFormEx_1F79340.h"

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

TClassChildFormEx_1F79340::TClassChildFormEx_1F79340(THIMultiElementEx& container,
                                                     Element* parentControl)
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
    chart_->init(&window());

    boundary().workLink(WorkInput::kAddPoint).connect(*chart_, THIGrapher::doAdd);
    boundary().workLink(WorkInput::kClear).connect(*chart_, THIGrapher::doClear);
    boundary().workLink(WorkInput::kShow).connect(window(), THIMainForm::doVisible);
    chart_->onHelp.connect(boundary(), Output::kHelp);
    boundary().innerData(InnerData::kSnapshot).connect(*chart_, THIGrapher::shown);

    window().enableTabulation();
}

TClassChildFormEx_1F79340::~TClassChildFormEx_1F79340() = default;

} // namespace fli
