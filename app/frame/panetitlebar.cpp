#include "app/frame/panetitlebar.h"

#include "app/frame/autohidepinicon.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

PaneTitleBar::PaneTitleBar(const QString& caption, QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 1, 1, 1);
    layout->setSpacing(1);
    caption_ = new QLabel(caption, this);
    layout->addWidget(caption_, 1);
    pin_ = AddButton(QString());
    float_ = AddButton(QStringLiteral("Float"));
    float_->setIcon(style()->standardIcon(QStyle::SP_TitleBarNormalButton));
    close_ = AddButton(QStringLiteral("Close"));
    close_->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    connect(pin_, &QToolButton::clicked, this, &PaneTitleBar::pinClicked);
    connect(float_, &QToolButton::clicked, this, &PaneTitleBar::floatClicked);
    connect(close_, &QToolButton::clicked, this, &PaneTitleBar::closeClicked);
    SetPinned(true);
}

QToolButton* PaneTitleBar::AddButton(const QString& toolTip)
{
    auto* button = new QToolButton(this);
    button->setAutoRaise(true);
    // The focus stays where the user works: a pane that slides out when the
    // focus leaves it must not lose it to its own buttons.
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(toolTip);
    button->setIconSize(QSize(12, 12));
    layout()->addWidget(button);
    return button;
}

void PaneTitleBar::SetPinned(bool pinned)
{
    pinned_ = pinned;
    pin_->setIcon(PanePinIcon(*this, pinned));
    pin_->setToolTip(pinned ? QStringLiteral("Auto Hide") : QStringLiteral("Dock"));
}

void PaneTitleBar::SetPinShown(bool shown)
{
    pin_->setVisible(shown);
}

void PaneTitleBar::SetFloatShown(bool shown)
{
    float_->setVisible(shown);
}

// The pin is drawn in the text colour, which a new palette or style changes.
void PaneTitleBar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) SetPinned(pinned_);
    QWidget::changeEvent(event);
}
