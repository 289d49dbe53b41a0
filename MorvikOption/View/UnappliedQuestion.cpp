#include "UnappliedQuestion.h"

#include "KRActionUI.h"

#include <QCoreApplication>

namespace {

// The texts keep the main window's translation context.
QString tr(const char* text)
{
    return QCoreApplication::translate("MainView", text);
}

UnappliedAnswer ask(const QString& stayCaption, QWidget* parent)
{
    const QString question = tr("Your button changes have not been applied to the mouse yet.\nApply them now?");
    const auto chosen = KRAction::askChoice(question,
                                            {{QMessageBox::Apply, tr("Apply")},
                                             {QMessageBox::Discard, tr("Discard")},
                                             {QMessageBox::Cancel, stayCaption}},
                                            QMessageBox::Apply, QMessageBox::Cancel, parent);
    switch (chosen) {
    case QMessageBox::Apply: return UnappliedAnswer::Apply;
    case QMessageBox::Discard: return UnappliedAnswer::Discard;
    default: return UnappliedAnswer::Stay;
    }
}

} // namespace

UnappliedAnswer askUnappliedOnClose(QWidget* parent)
{
    return ask(tr("Keep editing"), parent);
}

UnappliedAnswer askUnappliedOnSwitch(int shownProfile, QWidget* parent)
{
    return ask(tr("Stay on profile %1").arg(shownProfile), parent);
}
