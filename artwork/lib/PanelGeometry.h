// The geometry file of one panel (artwork/geometry/<Panel>.json): its size
// and its named controls with tag and rectangle. Read by the picture
// generator when it draws the panel's pictures and by the panel when it
// places its controls, so both always agree.
//
// File layout:
//   {
//     "size": [w, h],
//     "controls": [ { "name": "okBtn", "tag": 6000, "rect": [x, y, w, h], ... }, ... ],
//     ... anything else the panel's drawing needs (colour tables, texts) ...
//   }
// Rectangles are bottom-up (origin at the panel's lower-left corner), as
// the panels lay out their controls; convert with KRCoords. A control may
// carry further keys ("label", "kind", "picture", ...), kept in `extra`.
#pragma once

#include <QJsonObject>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>
#include <vector>

namespace MorvikArt {

struct PanelControl {
    QString name;       // the panel's field name, e.g. "applyBtn"
    int tag = 0;        // the control's tag; 0 for controls nobody tells apart
    QRectF rect;        // bottom-up, in the panel
    QJsonObject extra;  // every other key of the control's entry
};

struct PanelGeometry {
    QString panel;      // base name of the file, e.g. "MainView"
    QSizeF size;
    std::vector<PanelControl> controls;
    QJsonObject root;   // the whole file, for the panel's own keys

    // The control of that name or tag; null when the file has none.
    const PanelControl* control(const QString& name) const;
    const PanelControl* controlByTag(int tag) const;
    // The rectangle of a control that must exist (a missing one is a broken
    // build: logged, and an empty rectangle comes back).
    QRectF rect(const QString& name) const;
    QRectF rectByTag(int tag) const;
    // A bottom-up rectangle of this panel in Qt's top-down coordinates.
    QRectF toQt(const QRectF& bottomUp) const;
};

// A rectangle [x, y, w, h] of a geometry file; empty when malformed.
QRectF jsonRect(const QJsonValue& value);

// Reads and checks a geometry file: a positive size; every control with a
// unique non-empty name, a unique tag (when non-zero) and a rectangle of
// positive size inside the panel. None, with `error` set, otherwise.
std::optional<PanelGeometry> loadPanelGeometry(const QString& path, QString* error = nullptr);

} // namespace MorvikArt
