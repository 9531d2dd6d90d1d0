#include "hiChildFormEx_1F79340.h"

#include "SchemeBuilding.h"

#include "runtime/Cp1251.h"
#include "runtime/containers/THIEditMultiEx.h"
#include "runtime/containers/THIMultiElementEx.h"
#include "widgets/forms/THIMainForm.h"
#include "widgets/paint/THIGrapher.h"

namespace fli {

TClassChildFormEx_1F79340::TClassChildFormEx_1F79340(THIMultiElementEx& container,
                                                     Element* parentControl)
    : TClassMultiBase(container, parentControl) {
    Runtime& rt = container.runtime();

    window_ = std::make_unique<THIMainForm>(rt);
    window_->caption = utf8ToCp1251("График");
    window_->clientWidth = 442;
    window_->clientHeight = 258;
    window_->borderStyle = THIMainForm::BorderStyle::Sizeable;
    window_->visible = false;
    window_->icon = "ASMA"; // not among the program's resources: the owner's icon is used
    window_->color = clBtnFace;
    // Without a window manager's frame, the keys are the only way to close it.
    window_->closeKeys = true;
    window_->init(parentControl);

    boundary_ = boundaryElement(rt, kWorkInputCount);

    chart_ = std::make_unique<THIGrapher>(rt);
    chart_->alignClient = true;
    chart_->width = 442;
    chart_->height = 258;
    chart_->background = clBlack;
    chart_->frameColor = rgb(192, 220, 192);
    chart_->gridColor = rgb(192, 192, 192);
    chart_->labelColor = clBtnFace;
    chart_->lineColor = rgb(0, 128, 0);
    chart_->lineWidth = 3;
    chart_->gridDivisions = 11;
    chart_->xStep = 1.0;
    chart_->accessibleName = utf8ToCp1251("График");
    chart_->hint = utf8ToCp1251("Рост вклада: сумма на конец каждого месяца; месяц 1 стоит у "
                                "отметки 0. Меню: правая кнопка мыши или Shift+F10");
    chart_->saveFileName = utf8ToCp1251("вклад.png");
    chart_->helpItem = true;
    chart_->init(window_.get());

    setBoundary(boundary_.get());
    boundary_->setSchemeObject(this);
    boundary_->setContainer(&container);

    boundary_->workLink(kAddPoint).connect(*chart_, THIGrapher::doAdd);
    boundary_->workLink(kClear).connect(*chart_, THIGrapher::doClear);
    boundary_->workLink(kShow).connect(*window_, THIMainForm::doVisible);
    chart_->onHelp.connect(*boundary_, kHelp);

    window_->enableTabulation();

    setVisualRoot(window_.get());
}

TClassChildFormEx_1F79340::~TClassChildFormEx_1F79340() = default;

std::unique_ptr<TClassMultiBase> TClassChildFormEx_1F79340::create(THIMultiElementEx& container,
                                                                   Element* parentControl) {
    return std::make_unique<TClassChildFormEx_1F79340>(container, parentControl);
}

} // namespace fli
