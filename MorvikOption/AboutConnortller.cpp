#include "AboutConnortller.h"

#include "MorvikVersion.h"
#include "PanelKit/PopView.h"

#include <QObject>

AboutConnortller& AboutConnortller::shareAboutController()
{
    static AboutConnortller controller;
    return controller;
}

QString AboutConnortller::details()
{
    return QObject::tr("Version %1").arg(QStringLiteral(MORVIK_VERSION)) + u'\n'
        + QStringLiteral(MORVIK_LICENCE);
}

void AboutConnortller::showAboutPro()
{
    // What the program is, is drawn into its picture; the version and the
    // licence come from the build.
    MorvikAction::showPopView(QStringLiteral("AboutMorvik"), details());
}
