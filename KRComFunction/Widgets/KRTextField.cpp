#include "KRTextField.h"

#include "KRFont.h"
#include "KRSharedStyle.h"
#include "KRTextAlignment.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

namespace {
// The fields' look (docs/style.md): a flat panel of the field's background
// colour with corners rounded by 2 px, on bordered fields a 1 px border of
// the palette's mid grey, and the text 1 px in from the border's place and
// 2 px more from the sides (a field without border keeps the border's
// place, so labels and fields line up).
//
// Drawn by this style, not by a style sheet: a style sheet brings Qt's
// style-sheet engine into every window with a field, the main window
// included (its code, and rules parsed for each field), for a border and
// four colours.
constexpr int kBorder = 1;
constexpr int kSidePadding = 2;
constexpr qreal kRadius = 2;
const QColor kBorderColour(0x5a, 0x5a, 0x5e);
const QColor kSelectionColour(0x7d, 0x05, 0x08);

class FlatFieldStyle : public QProxyStyle {
public:
    // Over the application's style (its caret, its hints), as any field.
    FlatFieldStyle() : QProxyStyle(QApplication::style()->name()) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element == PE_FrameLineEdit)
            return;  // part of the panel
        if (element != PE_PanelLineEdit) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const auto* field = qobject_cast<const KRTextField*>(widget);
        const QColor background = option->palette.color(QPalette::Base);
        const bool bordered = field && field->isBordered();
        if (background.alpha() == 0 && !bordered)
            return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QRectF outer(option->rect);
        if (background.alpha() > 0) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(background);
            painter->drawRoundedRect(outer, kRadius, kRadius);
        }
        if (bordered) {
            painter->setPen(QPen(kBorderColour, kBorder));
            painter->setBrush(Qt::NoBrush);
            const qreal half = kBorder / 2.0;
            painter->drawRoundedRect(outer.adjusted(half, half, -half, -half), kRadius - half, kRadius - half);
        }
        painter->restore();
    }

    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override
    {
        if (element == SE_LineEditContents)
            return option->rect.adjusted(kBorder + kSidePadding, kBorder, -(kBorder + kSidePadding), -kBorder);
        return QProxyStyle::subElementRect(element, option, widget);
    }
};
} // namespace

KRTextField::KRTextField(QWidget* parent) : QLineEdit(parent)
{
    setFont(KRFont::systemFont(12));
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setStyle(krSharedStyle<FlatFieldStyle>());
    connect(this, &QLineEdit::textEdited, this, [this] { onUserEdit(); });
    applyLook();
}

void KRTextField::setBordered(bool on)
{
    m_bordered = on;
    update();
}
// The panels give every field its look, mostly the one it has already:
// only a change goes into the palette.
void KRTextField::setTextColor(const QColor& color)
{
    if (color != m_textColor) {
        m_textColor = color;
        applyLook();
    }
}
void KRTextField::setBgColor(const QColor& color)
{
    if (color != m_bgColor) {
        m_bgColor = color;
        applyLook();
    }
}

void KRTextField::setTextAlignment(int krTextAlignment)
{
    setAlignment(krHorizontalAlignment(krTextAlignment) | Qt::AlignVCenter);
}

void KRTextField::onUserEdit()
{
    if (m_changeAction)
        m_changeAction(this);
}

void KRTextField::applyLook()
{
    // In every state (disabled and inactive too), as the look has one.
    QPalette colours = palette();
    colours.setColor(QPalette::Text, m_textColor);
    colours.setColor(QPalette::Base, m_bgColor);
    colours.setColor(QPalette::Highlight, kSelectionColour);
    colours.setColor(QPalette::HighlightedText, Qt::white);
    setPalette(colours);
}

bool KRTextField::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride && !isReadOnly()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier) {
            event->accept();
            return true;
        }
    }
    return QLineEdit::event(event);
}
