/*
 * Reads the list of confirmation dialogs from its JSON file and finds single ones by name.
 * loadPopDialogs takes all or nothing: the first faulty entry ends the load with a message and
 * discards the dialogs read before it. findPopDialog is built on it and shares that strictness.
 */
#include "PopDialogGeometry.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <set>

namespace MorvikArt {

namespace {
// Both outputs are written only when the value is an array of exactly two numbers; on failure they
// keep what they held.
bool readPair(const QJsonValue& value, qreal* a, qreal* b)
{
    const QJsonArray pair = value.toArray();
    if (pair.size() != 2 || !pair[0].isDouble() || !pair[1].isDouble())
        return false;
    *a = pair[0].toDouble();
    *b = pair[1].toDouble();
    return true;
}

std::nullopt_t fail(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return std::nullopt;
}
} // namespace

std::optional<std::vector<PopDialogGeometry>> loadPopDialogs(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(error, QStringLiteral("%1: %2").arg(path, file.errorString()));
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    // Only unparsable text stops here. Valid JSON whose top level is not an object yields an empty
    // list and ends at the "no dialogs" check.
    if (doc.isNull())
        return fail(error, QStringLiteral("%1: %2").arg(path, parseError.errorString()));
    std::vector<PopDialogGeometry> dialogs;
    std::set<QString> names;
    for (const QJsonValue& value : doc.object().value(QStringLiteral("dialogs")).toArray()) {
        const QJsonObject o = value.toObject();
        PopDialogGeometry d;
        d.name = o.value(QStringLiteral("name")).toString();
        qreal w = 0, h = 0, x = 0, y = 0;
        if (d.name.isEmpty())
            return fail(error, QStringLiteral("%1: a dialog without a name").arg(path));
        if (!names.insert(d.name).second)
            return fail(error, QStringLiteral("%1: dialog %2 listed twice").arg(path, d.name));
        if (!readPair(o.value(QStringLiteral("size")), &w, &h) || w <= 0 || h <= 0)
            return fail(error, QStringLiteral("%1: %2 needs a positive size").arg(path, d.name));
        d.size = QSizeF(w, h);
        if (!readPair(o.value(QStringLiteral("okOrigin")), &x, &y))
            return fail(error, QStringLiteral("%1: %2 needs an okOrigin").arg(path, d.name));
        d.okOrigin = QPointF(x, y);
        // Without this key the origin stays (0, 0), which hasCancel reads as no Cancel button. A
        // key that is present but malformed is an error.
        if (o.contains(QStringLiteral("cancelOrigin"))) {
            if (!readPair(o.value(QStringLiteral("cancelOrigin")), &x, &y))
                return fail(error, QStringLiteral("%1: %2 has a malformed cancelOrigin").arg(path, d.name));
            d.cancelOrigin = QPointF(x, y);
        }
        // Origins count from the top-left corner, so the button extends right and down from them.
        // With 92 x 26 buttons, a 300 x 150 dialog accepts x from 0 to 208 and y from 0 to 124.
        const auto fits = [&](const QPointF& origin) {
            return origin.x() >= 0 && origin.y() >= 0 && origin.x() + kPopButtonWidth <= w
                && origin.y() + kPopButtonHeight <= h;
        };
        // The Cancel origin is checked only if it stands for a button; one with a zero coordinate
        // is skipped.
        if (!fits(d.okOrigin) || (hasCancel(d.cancelOrigin) && !fits(d.cancelOrigin)))
            return fail(error, QStringLiteral("%1: a button of %2 lies outside the dialog").arg(path, d.name));
        d.title = o.value(QStringLiteral("title")).toString();
        d.message = o.value(QStringLiteral("message")).toString();
        // Any other value, or none, selects the warning mark.
        d.appMark = o.value(QStringLiteral("mark")).toString() == QLatin1String("app");
        if (o.contains(QStringLiteral("detailsRect"))) {
            const QJsonArray r = o.value(QStringLiteral("detailsRect")).toArray();
            if (r.size() != 4)
                return fail(error, QStringLiteral("%1: %2 has a malformed detailsRect").arg(path, d.name));
            // Kept bottom-up as in the file, unlike the button origins. Only the number of entries
            // is checked above, and an entry that is not a number becomes 0.
            d.detailsRect = QRectF(r[0].toDouble(), r[1].toDouble(), r[2].toDouble(), r[3].toDouble());
        }
        dialogs.push_back(std::move(d));
    }
    if (dialogs.empty())
        return fail(error, QStringLiteral("%1: no dialogs").arg(path));
    return dialogs;
}

std::optional<PopDialogGeometry> findPopDialog(const QString& path, const QString& name)
{
    // Each call reads and checks the whole file again, so a fault in any dialog makes the search
    // fail for all names. No error string is passed, so a caller cannot tell a bad file from an
    // unknown name.
    const auto dialogs = loadPopDialogs(path);
    if (!dialogs)
        return std::nullopt;
    for (const auto& d : *dialogs)
        if (d.name == name)
            return d;
    return std::nullopt;
}

} // namespace MorvikArt
