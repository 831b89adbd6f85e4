#include "shell/resourceicon.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

namespace {

// An icon painted from others at every size asked, so that it stays sharp
// where a pixmap made at one size would be scaled.
class ComposedIconEngine : public QIconEngine {
public:
    // Qt's own pixmap leaves the pixels the painting does not cover unset.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }
};

class EmblemIconEngine final : public ComposedIconEngine {
public:
    EmblemIconEngine(QIcon base, QIcon emblem) : base_(std::move(base)), emblem_(std::move(emblem)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        base_.paint(painter, rect, Qt::AlignCenter, mode, state);
        // Nine sixteenths of the side: large enough to tell the emblem by its
        // colour at 16 pixels, small enough to leave the base recognisable.
        const int side = (rect.width() * 9 + 15) / 16;
        const QRect corner(rect.right() + 1 - side, rect.bottom() + 1 - side, side, side);
        emblem_.paint(painter, corner, Qt::AlignCenter, mode, state);
    }

    QIconEngine* clone() const override { return new EmblemIconEngine(base_, emblem_); }

private:
    QIcon base_;
    QIcon emblem_;
};

class QuarterTurnIconEngine final : public ComposedIconEngine {
public:
    explicit QuarterTurnIconEngine(QIcon icon) : icon_(std::move(icon)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const QPointF centre = QRectF(rect).center();
        painter->save();
        painter->translate(centre);
        painter->rotate(90);
        painter->translate(-centre);
        icon_.paint(painter, rect, Qt::AlignCenter, mode, state);
        painter->restore();
    }

    QIconEngine* clone() const override { return new QuarterTurnIconEngine(icon_); }

private:
    QIcon icon_;
};

QHash<QString, QIcon>& LoadedIcons()
{
    static QHash<QString, QIcon> loaded;
    return loaded;
}

// The icons go with the application, whose plugins draw them, and never
// outlive it as statics would.
void ForgetLoadedIcons() { LoadedIcons().clear(); }

} // namespace

QIcon ResourceIcon(std::string_view name)
{
    [[maybe_unused]] static const bool forgotWithTheApplication = (qAddPostRoutine(ForgetLoadedIcons), true);
    QHash<QString, QIcon>& loaded = LoadedIcons();
    const QString path = QStringLiteral(":/icons/%1.svg").arg(QString::fromUtf8(name));
    const auto found = loaded.constFind(path);
    if (found != loaded.constEnd()) return *found;
    const QIcon icon = QFile::exists(path) ? QIcon(path) : QIcon();
    loaded.insert(path, icon);
    return icon;
}

QIcon EmblemIcon(const QIcon& base, const QIcon& emblem)
{
    return QIcon(new EmblemIconEngine(base, emblem));
}

QIcon QuarterTurnedIcon(const QIcon& icon)
{
    return QIcon(new QuarterTurnIconEngine(icon));
}
