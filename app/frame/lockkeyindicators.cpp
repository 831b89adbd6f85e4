/*
 * Shows the caps, num and scroll locks as three labels in the status bar. A source pushes change
 * notices through its watch callback, and each notice makes the panes read all three states
 * afresh, so no lock state is stored here.
 */
#include "app/frame/lockkeyindicators.h"

#include <QFontMetrics>
#include <QLabel>
#include <QStatusBar>

#include <utility>

std::array<QString, 3> LockIndicatorTexts(const LockKeys& keys)
{
    return {keys.caps ? QStringLiteral("CAP") : QString(), keys.num ? QStringLiteral("NUM") : QString(),
            keys.scroll ? QStringLiteral("SCRL") : QString()};
}

LockKeyPanes::LockKeyPanes(QStatusBar& bar) : QObject(&bar)
{
    const std::array<QString, 3> onTexts = LockIndicatorTexts({true, true, true});
    for (std::size_t i = 0; i < panes_.size(); ++i) {
        auto* pane = new QLabel(&bar);
        // Index 0 to 2 gives the names statusPaneLock2 to statusPaneLock4.
        pane->setObjectName(QStringLiteral("statusPaneLock%1").arg(i + 2));
        pane->setAlignment(Qt::AlignCenter);
        // As wide as the lit text, so that the bar does not shift as a lock changes.
        const QFontMetrics metrics = pane->fontMetrics();
        pane->setFixedWidth(metrics.horizontalAdvance(onTexts[i]) + 2 * metrics.averageCharWidth());
        pane->setVisible(false);
        bar.addPermanentWidget(pane);
        panes_[i] = pane;
    }
}

// The source's watch may hold this object: it goes before the panes' owner.
LockKeyPanes::~LockKeyPanes()
{
    if (source_) source_->Watch({});
}

void LockKeyPanes::SetSource(std::unique_ptr<ILockKeySource> source)
{
    // The old source drops its callback, which captures this object, before the assignment
    // destroys it.
    if (source_) source_->Watch({});
    source_ = std::move(source);
    for (QLabel* pane : panes_) pane->setVisible(source_ != nullptr);
    if (!source_) return;
    source_->Watch([this] { Refresh(); });
    // The first read fills the panes now, without waiting for a lock to change.
    Refresh();
}

void LockKeyPanes::Refresh()
{
    // Needs a source: SetSource returns before calling this when there is none.
    const std::array<QString, 3> texts = LockIndicatorTexts(source_->Read());
    for (std::size_t i = 0; i < panes_.size(); ++i) panes_[i]->setText(texts[i]);
}
