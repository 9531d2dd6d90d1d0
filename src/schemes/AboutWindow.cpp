/*
 * Builds the About window sub-scheme. A hidden tool window becomes the sub-scheme's root, and the
 * version label, close button, two gradient captions and two text labels follow in member order,
 * which is the creation order SubScheme expects. Each control is placed and styled through the
 * local helpers, which look up its text in the "AboutWindow" translation context. The controls
 * themselves are made only when the window first shows. The boundary's show-modal input opens the
 * window, and the close button's click closes it.
 */
#include "AboutWindow.h"

#include "SchemeBuilding.h"

#include "ProgramIdentity.h"
#include "runtime/TextMask.h"
#include "widgets/controls/THIButton.h"
#include "widgets/controls/THILabel.h"
#include "widgets/forms/THIMainForm.h"
#include "widgets/paint/ThiGLabel.h"

namespace fli {
namespace {

// A font record in MS Sans Serif; without a style or colour it is regular and black.
TFontRec sansSerif(int points, std::uint8_t style = 0, Color color = clBlack) {
    TFontRec f;
    f.name = "MS Sans Serif";
    f.size = points;
    f.style = style;
    f.color = color;
    return f;
}

// The text is translated at run time. With auto-size off, the label keeps the box given to place.
void setUpLabel(THILabel& label, int left, int top, int width, int height, const char* text,
                int points) {
    place(label, left, top, width, height);
    label.caption = label.runtime().localText("AboutWindow", text);
    label.autoSize = false;
    label.font = sansSerif(points);
    label.color = clBtnFace;
}

// The captions are bold 14-point green on the button face, with no shadow offset; auto-size lets
// each caption set its own size.
void setUpGradientLabel(ThiGLabel& label, int left, int top, int width, int height,
                        const char* text) {
    place(label, left, top, width, height);
    label.caption = label.runtime().localText("AboutWindow", text);
    label.font = sansSerif(14, fsBold, rgb(0, 128, 0));
    label.color = clBtnFace;
    label.autoSize = true;
    label.gradientStrength = 100;
    label.shadowColor = cl3DDkShadow;
    label.shadowOffset = 0;
}

// The window is made hidden and initialised under parentControl before the sub-scheme takes it as
// its root, so it exists before any control placed on it.
std::unique_ptr<THIMainForm> aboutWindow(Runtime& rt, Element* parentControl) {
    auto window = std::make_unique<THIMainForm>(rt);
    window->caption = rt.localText("AboutWindow", "About...");
    window->clientWidth = 319;
    window->clientHeight = 209;
    window->borderStyle = THIMainForm::BorderStyle::ToolWindow;
    window->visible = false;
    window->icon = "ASMA"; // not among the program's resources: the owner's icon is used
    window->color = clBtnFace;
    window->font = sansSerif(8);
    window->init(parentControl);
    return window;
}

} // namespace

AboutWindow::AboutWindow(THIMultiElementEx& container, Element* parentControl)
    : SubScheme(container, aboutWindow(container.runtime(), parentControl)) {
    Runtime& rt = runtime();

    versionLabel_ = std::make_unique<THILabel>(rt);
    // The caption set here is replaced on the next statement by the version filled into the "ver
    // %1" mask.
    setUpLabel(*versionLabel_, 10, 10, 36, 14, "", 8);
    versionLabel_->caption =
        fillMask(rt.localText("AboutWindow", "ver %1"), {Cp1251Text(FLI_VERSION)});

    closeButton_ = std::make_unique<THIButton>(rt);
    // The top of 189 plus the height of 20 ends at the client height of 209, and the width matches
    // the client width of 319, so the button spans the bottom edge; the bottom dock keeps it
    // there.
    place(*closeButton_, 0, 189, 319, 20);
    closeButton_->caption = rt.localText("AboutWindow", "Закрыть");
    closeButton_->hint = rt.localText("AboutWindow", "Закрыть окно (Enter или Esc)");
    closeButton_->font = sansSerif(8);
    closeButton_->align = Dock::Bottom;
    // The window's default button, as in any dialog: Enter closes the window.
    closeButton_->defaultButton = true;

    title_ = std::make_unique<ThiGLabel>(rt);
    // QT_TRANSLATE_NOOP only marks the text for translation extraction and passes it on unchanged;
    // setUpLabel translates it when the label is set up.
    setUpGradientLabel(*title_, 215, 0, 106, 28, QT_TRANSLATE_NOOP("AboutWindow", "ФЛИ-2011"));

    description_ = std::make_unique<THILabel>(rt);
    setUpLabel(*description_, 10, 35, 264, 57,
               QT_TRANSLATE_NOOP("AboutWindow",
                                 "Программ предназначена для облегчения подсчета доходности "
                                 "вкладов в ФЛИ - 2011."),
               12);

    authorLines_ = std::make_unique<THILabel>(rt);
    setUpLabel(*authorLines_, 10, 105, 255, 42,
               QT_TRANSLATE_NOOP("AboutWindow", "Команда ФЛИ-2011\r\nteam@fli-2011.example.org"),
               12);

    motto_ = std::make_unique<ThiGLabel>(rt);
    setUpGradientLabel(*motto_, 20, 155, 280, 28,
                       QT_TRANSLATE_NOOP("AboutWindow", "--==[Считай вклад заранее]==--"));

    // The controls are made, in the order of their elements, when the window first shows:
    // the gradient captions measure themselves in a font nothing else uses, and a person
    // who never opens the window should not wait at start for it.
    VisualElement::initWhenNeeded(window(), *versionLabel_, *closeButton_, *title_, *description_,
                                  *authorLines_, *motto_);

    boundary()
        .workLink(WorkInput::kShowModal)
        .connect(window(), THIMainForm::EventInput::doShowModal);
    closeButton_->onClick.connect(window(), THIMainForm::EventInput::doClose);

    window().enableTabulation();
}

// Defined here, where the member types are complete, as destroying the unique_ptr members
// requires.
AboutWindow::~AboutWindow() = default;

} // namespace fli
