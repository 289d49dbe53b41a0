/*
 * Gives a panel's controls the names a screen reader says, going through the geometry's control
 * list and finding the widgets by object name. A name comes from the first source that has one:
 * the fixed table, then the colour list at the geometry's root, then the control's own label. All
 * three are source texts looked up in the "PanelNames" translation context. The widgets must
 * already exist as direct children of the panel, or they are passed over.
 */
#include "Accessibility/PanelNames.h"

#include "KRButton.h"
#include "PanelGeometry.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QWidget>

namespace MorvikAccess {

namespace {

struct Named {
    const char* control;
    // Source text, only marked for translation here; tableName translates it at each lookup, so
    // the language is the one installed at that moment.
    const char* name;
};
// The controls that show their words only as pictures (or show a value,
// which a screen reader says after the name).
constexpr Named kNames[] = {
    {"selComBtn", QT_TRANSLATE_NOOP("PanelNames", "Key")},
    {"selMacroBtn", QT_TRANSLATE_NOOP("PanelNames", "Macro")},
    {"macroNameBtn", QT_TRANSLATE_NOOP("PanelNames", "Macro")},
    {"comSelBtn", QT_TRANSLATE_NOOP("PanelNames", "Command to insert")},
    // Its picture says STOP; spoken alone that is the media key's word in
    // several languages.
    {"stopBtn", QT_TRANSLATE_NOOP("PanelNames", "Stop recording")},
    {"adjustDelayTxt", QT_TRANSLATE_NOOP("PanelNames", "Delay of the selected step in milliseconds")},
    {"defDelayTxt", QT_TRANSLATE_NOOP("PanelNames", "Delay between recorded steps in milliseconds")},
    {"usageLab", QT_TRANSLATE_NOOP("PanelNames", "Macro memory in use")},
    {"dpiLevelPro", QT_TRANSLATE_NOOP("PanelNames", "DPI stage")},
    {"doubleSpeedPro", QT_TRANSLATE_NOOP("PanelNames", "Double-click speed")},
    {"mouseSpeedPro", QT_TRANSLATE_NOOP("PanelNames", "Pointer speed")},
    {"scrSpeedPro", QT_TRANSLATE_NOOP("PanelNames", "Scroll speed")},
    {"doubleSpeedVal", QT_TRANSLATE_NOOP("PanelNames", "Double-click speed value")},
    {"mouseSpeedVal", QT_TRANSLATE_NOOP("PanelNames", "Pointer speed value")},
    {"scrSpeedVal", QT_TRANSLATE_NOOP("PanelNames", "Scroll speed value")},
    {"dpiPro", QT_TRANSLATE_NOOP("PanelNames", "DPI of the stage")},
    {"dpiTxt", QT_TRANSLATE_NOOP("PanelNames", "DPI of the stage")},
    {"logoLightBtn", QT_TRANSLATE_NOOP("PanelNames", "Logo light")},
    {"endLightBtn", QT_TRANSLATE_NOOP("PanelNames", "Rear light strip")},
    {"midLightBtn", QT_TRANSLATE_NOOP("PanelNames", "Wheel light")},
    {"rightLightBtn", QT_TRANSLATE_NOOP("PanelNames", "Right side light")},
    {"leftLightBtn", QT_TRANSLATE_NOOP("PanelNames", "Left side light")},
    {"nameTxt", QT_TRANSLATE_NOOP("PanelNames", "Name of the macro")},
    {"countLab", QT_TRANSLATE_NOOP("PanelNames", "Number of times")},
    {"countTxt", QT_TRANSLATE_NOOP("PanelNames", "Number of times")},
    {"errorLab", QT_TRANSLATE_NOOP("PanelNames", "Message")},
    {"emptyLibraryLab", QT_TRANSLATE_NOOP("PanelNames", "Message")},
};

QString tableName(const QString& control)
{
    // The first match wins; an empty result sends the caller on to its next source.
    for (const Named& n : kNames)
        if (control == QLatin1String(n.control))
            return QCoreApplication::translate("PanelNames", n.name);
    return {};
}

} // namespace

void namePanelControls(QWidget* panel, const MorvikArt::PanelGeometry& g)
{
    if (!panel)
        return;
    const QJsonArray colours = g.root.value(QStringLiteral("colorNames")).toArray();
    for (const MorvikArt::PanelControl& c : g.controls) {
        // Direct children only, so that a control of the same name deeper inside the panel is not
        // taken instead.
        QWidget* w = panel->findChild<QWidget*>(c.name, Qt::FindDirectChildrenOnly);
        // A name set earlier is kept, so calling this again leaves named controls as they are.
        if (!w || !w->accessibleName().isEmpty())
            continue;
        QString name = tableName(c.name);
        // The index counts from 0: a colorIndex of 2 takes the third entry of colorNames. An index
        // past the end gives an empty source text, not an error.
        if (name.isEmpty() && c.extra.contains(QStringLiteral("colorIndex")))
            name = QCoreApplication::translate("PanelNames", colours.at(c.extra.value(QStringLiteral("colorIndex")).toInt())
                                                                 .toString()
                                                                 .toUtf8()
                                                                 .constData());
        // A label the geometry gives (the words of the control's picture).
        if (name.isEmpty()) {
            // A button with text of its own is left without an accessible name, even when the
            // geometry has a label for it; other widgets go straight to the label.
            auto* button = qobject_cast<KRButton*>(w);
            if (button && !button->text().isEmpty())
                continue;
            name = QCoreApplication::translate(
                "PanelNames", c.extra.value(QStringLiteral("label")).toString().toUtf8().constData());
        }
        if (!name.isEmpty())
            w->setAccessibleName(name);
    }
}

} // namespace MorvikAccess
