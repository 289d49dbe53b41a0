/*
 * Gives Qt's table view the steps of one macro as text, icons and delays. data() reads each step
 * straight from the shared macro, so no copy can grow stale, but after an outside edit refresh()
 * must run, or the view goes on with the old row count. Icons are made at first use and kept, each
 * with a second look for the selected row.
 */
#include "MacroStepModel.h"

#include "KRKey.h"
#include "MorvikCatalogues/MenuCatalogue.h"
#include "MorvikPalette.h"
#include "PanelKit/Pictures.h"

#include <QColor>
#include <QPainter>
#include <QPixmap>
#include <QCoreApplication>

namespace {

// Icon file of each kind of step, by keyFlag.
constexpr const char* kKindIcons[] = {
    "MacroList_KeyDown.jpg", "MacroList_KeyUp.jpg", "MacroList_Command.png",
    "MacroList_MouseDown.jpg", "MacroList_MouseUp.jpg",
};

QString buttonName(int32_t code)
{
    switch (code) {
    case kMacroMouseLeft:
        return QCoreApplication::translate("MacroStepModel", "L Button");
    case kMacroMouseRight:
        return QCoreApplication::translate("MacroStepModel", "R Button");
    case kMacroMouseMiddle:
        return QCoreApplication::translate("MacroStepModel", "M Button");
    }
    return QCoreApplication::translate("MacroStepModel", "Button %1").arg(code);
}

// The icons are drawn on the list's black. On the selected row the black
// becomes the selection colour and the lines keep their own colours (each
// channel the lighter of the two), so the highlight runs through the icon
// columns as through the text.
QPixmap onSelection(const QPixmap& picture)
{
    QPixmap selected(picture.size());
    // The size is in device pixels while drawing uses logical ones. Without the same ratio, a
    // picture of ratio 2 would cover a quarter of the new pixmap.
    selected.setDevicePixelRatio(picture.devicePixelRatio());
    selected.fill(MorvikPalette::accent());
    QPainter p(&selected);
    p.setCompositionMode(QPainter::CompositionMode_Lighten);
    p.drawPixmap(0, 0, picture);
    return selected;
}

QIcon stepIcon(const QString& fileName)
{
    const QPixmap picture = QPixmap::fromImage(MorvikAction::loadPicture(fileName));
    QIcon icon;
    icon.addPixmap(picture, QIcon::Normal);
    // Without a Selected pixmap Qt would derive that look from the normal one by itself.
    icon.addPixmap(onSelection(picture), QIcon::Selected);
    return icon;
}

} // namespace

MacroStepModel::MacroStepModel(QObject* parent) : QAbstractTableModel(parent) {}

// Made when a row first shows one: an editor opened on no macro shows none.
const QIcon& MacroStepModel::kindIcon(size_t keyFlag) const
{
    // keyFlag indexes both this array and kKindIcons, so it must be 0 to 4; data() checks that
    // before the call.
    QIcon& icon = m_kindIcons[keyFlag];
    if (icon.isNull())
        icon = stepIcon(QLatin1String(kKindIcons[keyFlag]));
    return icon;
}

const QIcon& MacroStepModel::delayIcon() const
{
    if (m_delayIcon.isNull())
        m_delayIcon = stepIcon(QStringLiteral("MacroList_Delay.jpg"));
    return m_delayIcon;
}

void MacroStepModel::setMacro(std::shared_ptr<MacroInfo> macro)
{
    beginResetModel();
    m_macro = std::move(macro);
    endResetModel();
}

void MacroStepModel::refresh()
{
    // The steps have changed already by now, so Qt's paired begin and end calls for single rows
    // would come too late. A full reset also clears the view's selection, and a caller that wants
    // a row selected must select it again.
    beginResetModel();
    endResetModel();
}

QString MacroStepModel::stepText(const MacroKeyInfo& step)
{
    const uint32_t code = static_cast<uint32_t>(step.keyCode);
    switch (step.keyFlag) {
    case kMacroKeyDown:
        return tr("Press %1").arg(KRKey::getStrByKeycode(code));
    case kMacroKeyUp:
        return tr("Release %1").arg(KRKey::getStrByKeycode(code));
    case kMacroCommand:
        // A command identifier without a menu title gives an empty text.
        return QString::fromStdString(MorvikAction::getMacroMenuNameById(step.keyCode).value_or(""));
    case kMacroMouseDown:
        return tr("%1 Down").arg(buttonName(step.keyCode));
    case kMacroMouseUp:
        return tr("%1 Up").arg(buttonName(step.keyCode));
    }
    return {};
}

int MacroStepModel::rowCount(const QModelIndex& parent) const
{
    // A table's cells have no children, so a valid parent gets 0 rows.
    return parent.isValid() || !m_macro ? 0 : static_cast<int>(m_macro->keyInfoArr.size());
}

int MacroStepModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant MacroStepModel::data(const QModelIndex& index, int role) const
{
    // An index can be older than the last edit, so its row is compared with the present length
    // before the steps are read.
    if (!m_macro || !index.isValid() || index.row() >= rowCount())
        return {};
    const MacroKeyInfo& step = m_macro->keyInfoArr[static_cast<size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        if (index.column() == Text)
            return stepText(step);
        if (index.column() == Delay)
            return tr("%1 ms").arg(step.delay);
        return {};
    case Qt::DecorationRole:
        // A kind outside the icon array shows no icon instead of reading past its end.
        if (index.column() == KindIcon && step.keyFlag >= 0 && step.keyFlag < static_cast<int>(m_kindIcons.size()))
            return kindIcon(static_cast<size_t>(step.keyFlag));
        if (index.column() == DelayIcon)
            return delayIcon();
        return {};
    case Qt::ForegroundRole:
        return QColor(Qt::white);
    }
    return {};
}

Qt::ItemFlags MacroStepModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
