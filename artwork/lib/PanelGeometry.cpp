/*
 * Loads a panel's JSON file into a PanelGeometry and answers lookups on it. loadPanelGeometry
 * checks everything while reading and stops at the first problem, so a loaded geometry has unique
 * names and non-zero tags, and rectangles inside the panel. The lookups are linear searches that
 * rely on this uniqueness: the first match is the only one.
 */
#include "PanelGeometry.h"

#include "KRCoords.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <cstdio>
#include <set>

namespace MorvikArt {

namespace {

// Returning nullopt_t lets a caller store the message and leave with an empty optional in one
// statement. A null `error` drops the message.
std::nullopt_t fail(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return std::nullopt;
}

// All four entries must be numbers. Sign and size are left to the caller, since a negative width
// still passes here.
std::optional<QRectF> readRect(const QJsonValue& value)
{
    const QJsonArray a = value.toArray();
    if (a.size() != 4)
        return std::nullopt;
    for (const QJsonValue& v : a)
        if (!v.isDouble())
            return std::nullopt;
    return QRectF(a[0].toDouble(), a[1].toDouble(), a[2].toDouble(), a[3].toDouble());
}

void reportMissing(const PanelGeometry& g, const QString& what)
{
    std::fprintf(stderr, "geometry: %s has no control %s\n", qPrintable(g.panel), qPrintable(what));
}

} // namespace

// The pointer leads into `controls`, so it is good only while this geometry lives and that vector
// is unchanged.
const PanelControl* PanelGeometry::control(const QString& name) const
{
    for (const PanelControl& c : controls)
        if (c.name == name)
            return &c;
    return nullptr;
}

const PanelControl* PanelGeometry::controlByTag(int tag) const
{
    // Tag 0 may be shared by many controls, so it matches none; rectByTag(0) therefore logs a
    // missing control.
    for (const PanelControl& c : controls)
        if (c.tag == tag && tag != 0)
            return &c;
    return nullptr;
}

QRectF PanelGeometry::rect(const QString& name) const
{
    if (const PanelControl* c = control(name))
        return c->rect;
    reportMissing(*this, name);
    return {};
}

QRectF PanelGeometry::rectByTag(int tag) const
{
    if (const PanelControl* c = controlByTag(tag))
        return c->rect;
    reportMissing(*this, QStringLiteral("with tag %1").arg(tag));
    return {};
}

QRectF PanelGeometry::toQt(const QRectF& bottomUp) const
{
    return KRCoords::toQt(bottomUp, size.height());
}

QRectF jsonRect(const QJsonValue& value)
{
    return readRect(value).value_or(QRectF());
}

std::optional<PanelGeometry> loadPanelGeometry(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(error, QStringLiteral("%1: %2").arg(path, file.errorString()));
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (!doc.isObject())
        return fail(error, QStringLiteral("%1: %2").arg(path, parseError.errorString()));

    PanelGeometry g;
    g.panel = QFileInfo(path).completeBaseName();
    g.root = doc.object();
    const QJsonArray size = g.root.value(QStringLiteral("size")).toArray();
    if (size.size() != 2 || size[0].toDouble() <= 0 || size[1].toDouble() <= 0)
        return fail(error, QStringLiteral("%1: needs a positive size [w, h]").arg(path));
    g.size = QSizeF(size[0].toDouble(), size[1].toDouble());
    const QRectF bounds(QPointF(0, 0), g.size);

    std::set<QString> names;
    std::set<int> tags;
    for (const QJsonValue& value : g.root.value(QStringLiteral("controls")).toArray()) {
        QJsonObject o = value.toObject();
        PanelControl c;
        // take() removes each key as it is read, so what is left in `o` is exactly the set of
        // further keys. The copy into `extra` must come after all three.
        c.name = o.take(QStringLiteral("name")).toString();
        c.tag = o.take(QStringLiteral("tag")).toInt(0);
        const auto rect = readRect(o.take(QStringLiteral("rect")));
        c.extra = o;
        if (c.name.isEmpty())
            return fail(error, QStringLiteral("%1: a control without a name").arg(path));
        if (!names.insert(c.name).second)
            return fail(error, QStringLiteral("%1: control %2 listed twice").arg(path, c.name));
        // Zero skips the check and may repeat.
        if (c.tag != 0 && !tags.insert(c.tag).second)
            return fail(error, QStringLiteral("%1: tag %2 used twice").arg(path).arg(c.tag));
        // The optional is tested first because the size tests and the bounds check below
        // dereference it.
        if (!rect || rect->width() <= 0 || rect->height() <= 0)
            return fail(error, QStringLiteral("%1: %2 needs a rect [x, y, w, h] of positive size").arg(path, c.name));
        // Touching the edge is allowed: in a panel 400 wide, x 300 with width 100 fits, and x 301
        // does not.
        if (!bounds.contains(*rect))
            return fail(error, QStringLiteral("%1: %2 lies outside the panel").arg(path, c.name));
        c.rect = *rect;
        g.controls.push_back(std::move(c));
    }
    // A file without "controls" still loads, with an empty list.
    return g;
}

} // namespace MorvikArt
