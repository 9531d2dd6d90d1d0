#include "THIEdit.h"

#include "ControlSupport.h"
#include "runtime/Convert.h"
#include "widgets/core/QtText.h"

#include <QLineEdit>
#include <QValidator>
#include <algorithm>
#include <optional>

namespace fli {
namespace {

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
// but digits within the limit: it then puts back its previous text and caret. The empty
// text passes; the element turns it into "0".
class DigitsValidator : public QValidator {
public:
    DigitsValidator(std::int64_t limit, QObject* parent) : QValidator(parent), limit_(limit) {}

    State validate(QString& input, int&) const override {
        if (input.isEmpty()) return Intermediate;
        return digitsValue(input, limit_) ? Acceptable : Invalid;
    }

private:
    std::int64_t limit_;
};

} // namespace

std::int64_t THIEdit::limit() const {
    return std::min<std::int64_t>(maxValue, INT32_MAX);
}

QLineEdit* THIEdit::edit() const {
    return static_cast<QLineEdit*>(widget());
}

void THIEdit::init(VisualElement* parent) {
    auto* box = new QLineEdit(hostWidget(parent));
    setWidget(box);
    box->setGeometry(left, top, width, height);
    applyLook(box, font, color, QPalette::Base, QPalette::Text);
    box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    box->setAccessibleName(toQString(accessibleName));

    QString initial = toQString(text);
    if (kind == Kind::Integer) {
        // A designed text that the box would refuse from the user is not shown either.
        if (!initial.isEmpty() && !digitsValue(initial, limit())) initial.clear();
        box->setValidator(new DigitsValidator(limit(), box));
    }
    box->setText(initial);
    // textEdited reports the user's changes only (typing, paste, cut, undo, drop).
    QObject::connect(box, &QLineEdit::textEdited, box, [this](const QString& t) { userEdited(t); });
}

void THIEdit::showZero() {
    settingText_ = true;
    edit()->setText(QStringLiteral("0"));
    settingText_ = false;
}

void THIEdit::userEdited(const QString& t) {
    if (settingText_) return;
    if (kind == Kind::Text) {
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
    if (input != doText || !edit()) return;
    QString t = toQString(toText(data.first()));
    if (kind == Kind::Text) {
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
    if (output != Value || !edit()) {
        Element::readData(output, out);
        return;
    }
    const QString t = edit()->text();
    if (kind == Kind::Text) {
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
