#include "THIEdit.h"

#include "ControlSupport.h"
#include "PastedNumber.h"
#include "RefusalHint.h"
#include "runtime/Convert.h"
#include "runtime/Cp1251.h"
#include "widgets/core/QtText.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>

namespace fli {
namespace {

bool allDigits(QStringView text) {
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

// The number of a text made of one or more ASCII digits, when it is at most `limit`;
// nullopt for anything else (an empty text included).
std::optional<std::int64_t> digitsValue(const QString& text, std::int64_t limit) {
    if (text.isEmpty() || limit < 0) return std::nullopt;
    std::int64_t value = 0;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
        // Checked per digit, so the value never passes the limit by more than one digit
        // and cannot overflow 64 bits.
        if (value > limit) return std::nullopt;
    }
    return value;
}

// Lets the line edit itself refuse a keystroke, paste or drop that would leave anything
// but digits (within the limit, when there is one): it then puts back its previous text
// and caret. A piece that arrives whole and reads as a grouped number ("1.000") enters
// as its digits instead. The empty text passes; an integer entry turns it into "0".
//
// A refusal is told to `refused`, with whether it was for digits beyond the limit.
class DigitsValidator : public QValidator {
public:
    DigitsValidator(std::optional<std::int64_t> limit, QChar groupMark, QLineEdit* box,
                    std::function<void(bool tooLarge)> refused)
        : QValidator(box), limit_(limit), groupMark_(groupMark), box_(box),
          refused_(std::move(refused)) {
        // The state before a change is the one after the last: the line edit reports its
        // text, caret and selection only once a change is over, and validates before.
        QObject::connect(box, &QLineEdit::textChanged, this, &DigitsValidator::remember);
        QObject::connect(box, &QLineEdit::cursorPositionChanged, this, &DigitsValidator::remember);
        QObject::connect(box, &QLineEdit::selectionChanged, this, &DigitsValidator::remember);
        remember();
    }

    State validate(QString& input, int& caret) const override {
        if (input.isEmpty()) return limit_ ? Intermediate : Acceptable;
        if (fits(input)) {
            dropLeadingZeros(input, caret);
            return Acceptable;
        }
        if (allDigits(input)) return refuse(true);
        // The piece the change put in: from where the caret or the selection was, to
        // where the caret is now; what stands around it must be what stood there before.
        const qsizetype from = before_.selectionLength ? before_.selectionStart : before_.caret;
        const qsizetype after = from + before_.selectionLength;
        if (from > caret || after > before_.text.size() ||
            QStringView(input).left(from) != QStringView(before_.text).left(from) ||
            QStringView(input).mid(caret) != QStringView(before_.text).mid(after))
            return refuse(false);
        const std::optional<QString> digits =
            pastedDigits(QStringView(input).mid(from, caret - from), groupMark_);
        if (!digits) return refuse(false);
        QString entered = input.left(from) + *digits + input.mid(caret);
        if (!fits(entered)) return refuse(true);
        input = std::move(entered);
        caret = int(from + digits->size());
        dropLeadingZeros(input, caret);
        return Acceptable;
    }

private:
    State refuse(bool tooLarge) const {
        if (refused_) refused_(tooLarge);
        return Invalid;
    }

    // An integer entry shows its number as the number is written: the "0" an emptied box
    // shows gives way to the first digit typed after it, so typing 100000 there gives
    // 100000, not 0100000 (or, at the limit, 010000).
    void dropLeadingZeros(QString& input, int& caret) const {
        if (!limit_) return;
        qsizetype zeros = 0;
        while (zeros + 1 < input.size() && input[zeros] == QLatin1Char('0'))
            ++zeros;
        input.remove(0, zeros);
        caret = std::max(0, caret - int(zeros));
    }

    bool fits(const QString& text) const {
        return limit_ ? digitsValue(text, *limit_).has_value() : allDigits(text);
    }

    void remember() {
        before_ = {box_->text(), box_->cursorPosition(),
                   box_->hasSelectedText() ? box_->selectionStart() : 0, box_->selectionLength()};
    }

    struct Before {
        QString text;
        qsizetype caret = 0;
        qsizetype selectionStart = 0;
        qsizetype selectionLength = 0;
    };
    std::optional<std::int64_t> limit_;
    QChar groupMark_; // the reader's, also taken between the groups of a pasted number
    QLineEdit* box_;
    std::function<void(bool tooLarge)> refused_;
    Before before_;
};

// A line edit lays its text out once in the application's font before it takes its own.
// While one is made, the application's font is the box's own: loading the desktop's face
// (through fontconfig's fallbacks) only to measure that empty line was a twentieth of the
// work before the window's first paint. The desktop's font is back before anything else
// runs, so every dialog, menu and tip keeps it.
class MadeInFont {
public:
    explicit MadeInFont(const QFont& font) : desktop_(QGuiApplication::font()) {
        if (font != desktop_) QGuiApplication::setFont(font);
    }
    ~MadeInFont() {
        if (QGuiApplication::font() != desktop_) QGuiApplication::setFont(desktop_);
    }
    MadeInFont(const MadeInFont&) = delete;
    MadeInFont& operator=(const MadeInFont&) = delete;

private:
    const QFont desktop_;
};

} // namespace

std::int64_t THIEdit::limit() const {
    return std::min<std::int64_t>(maxValue, INT32_MAX);
}

THIEdit::~THIEdit() {
    delete refusalHint_.data();
}

QLineEdit* THIEdit::edit() const {
    return static_cast<QLineEdit*>(widget());
}

QLabel* THIEdit::refusalHint() const {
    return refusalHint_;
}

void THIEdit::refused(bool tooLarge) {
    const Cp1251Text& said = tooLarge ? tooLargeHint : notDigitsHint;
    QLineEdit* box = edit();
    if (said.empty() || !box || !box->isVisible()) return;
    if (!refusalHint_) refusalHint_ = new RefusalHint(box->window());
    refusalHint_->say(toQString(said), box);
}

void THIEdit::init(VisualElement* parent) {
    QLineEdit* box = nullptr;
    {
        const MadeInFont made(toQFont(font));
        box = new QLineEdit(hostWidget(parent));
    }
    setWidget(box);
    box->setGeometry(left, top, width, height);
    applyLook(box, font, color, QPalette::Base, QPalette::Text);
    box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    box->setAccessibleName(toQString(accessibleName));

    QString initial = toQString(text);
    if (kind != Kind::Text) {
        // A designed text that the box would refuse from the user is not shown either.
        if (!takes(initial)) initial.clear();
        const auto most = kind == Kind::Integer ? std::optional(limit()) : std::nullopt;
        box->setValidator(new DigitsValidator(
            most,
            QChar(cp1251ToUnicode(static_cast<unsigned char>(runtime().numberStyle().groupMark))),
            box, [this](bool tooLarge) { refused(tooLarge); }));
    }
    if (kind == Kind::Integer) fitLargestNumber();
    box->setText(initial);
    // textEdited reports the user's changes only (typing, paste, cut, undo, drop).
    QObject::connect(box, &QLineEdit::textEdited, box, [this](const QString& t) { userEdited(t); });
}

// An integer entry is at least as wide as the largest number it takes needs, in the widest
// digit of its font: a number the box has taken is never shown cut.
void THIEdit::fitLargestNumber() {
    QLineEdit* box = edit();
    const QFontMetricsF metrics(box->font());
    qreal digit = 0;
    for (char c = '0'; c <= '9'; ++c)
        digit = std::max(digit, metrics.horizontalAdvance(QLatin1Char(c)));
    // What the line edit itself keeps beside its text: a margin of 2 on either side and a
    // column for the caret.
    const int text = int(std::ceil(qreal(std::to_string(limit()).size()) * digit)) + 2 * 2 + 1;
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
    option.state |= QStyle::State_Sunken;
    const QSize needed =
        box->style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(text, height), box);
    if (needed.width() > box->width()) box->resize(needed.width(), box->height());
}

void THIEdit::showZero() {
    settingText_ = true;
    edit()->setText(QStringLiteral("0"));
    settingText_ = false;
}

bool THIEdit::takes(const QString& t) const {
    switch (kind) {
    case Kind::Text:
        return true;
    case Kind::Digits:
        return allDigits(t);
    case Kind::Integer:
        return t.isEmpty() || digitsValue(t, limit());
    }
    return false;
}

void THIEdit::userEdited(const QString& t) {
    if (settingText_) return;
    if (kind != Kind::Integer) {
        onChange.fire(TData::string(fromQString(t)));
        return;
    }
    if (t.isEmpty()) {
        showZero(); // an emptied box shows "0" and starts nothing
        return;
    }
    if (auto v = digitsValue(t, limit())) onChange.fire(TData::integer(std::int32_t(*v)));
}

void THIEdit::onEvent(int input, TData& data) {
    if (EventInput(input) != EventInput::doText || !edit()) return;
    QString t = toQString(localTextOf(data.first()));
    if (kind != Kind::Integer) {
        if (!takes(t)) return; // digits only: the box keeps its text
        settingText_ = true;
        edit()->setText(t);
        settingText_ = false;
        onChange.fire(TData::string(fromQString(t)));
        return;
    }
    if (t.isEmpty()) {
        showZero();
        return;
    }
    auto v = digitsValue(t, limit());
    if (!v) return; // not a number the box takes: it keeps its text
    settingText_ = true;
    edit()->setText(t);
    settingText_ = false;
    onChange.fire(TData::integer(std::int32_t(*v)));
}

void THIEdit::readData(int output, TData& out) {
    if (DataOutput(output) != DataOutput::Value || !edit()) {
        Element::readData(output, out);
        return;
    }
    const QString t = edit()->text();
    if (kind != Kind::Integer) {
        out = TData::string(fromQString(t));
        return;
    }
    if (t.isEmpty()) {
        showZero();
        out = TData();
        return;
    }
    auto v = digitsValue(t, limit());
    out = v ? TData::integer(std::int32_t(*v)) : TData();
}

} // namespace fli
