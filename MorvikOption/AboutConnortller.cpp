#include "AboutConnortller.h"

#include "MorvikAction/PopView.h"

AboutConnortller& AboutConnortller::shareAboutController()
{
    static AboutConnortller controller;
    return controller;
}

void AboutConnortller::showAboutPro()
{
    // Its text is drawn into its picture, as every dialog's is.
    MorvikAction::showPopView(QStringLiteral("AboutMorvik"));
}
