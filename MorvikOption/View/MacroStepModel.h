// The rows of the macro editor's step list: one per step of the chosen
// macro, in order; columns kind icon, text, delay icon, "%d ms".
#pragma once

#include "NodeData.h"

#include <QAbstractTableModel>
#include <QIcon>

#include <array>
#include <memory>

class MacroStepModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { KindIcon, Text, DelayIcon, Delay, ColumnCount };

    explicit MacroStepModel(QObject* parent = nullptr);

    // The macro whose steps are shown; none shows no rows.
    void setMacro(std::shared_ptr<MacroInfo> macro);
    // After the steps changed.
    void refresh();

    // "Press A", "R Button Down", a command's title, ...
    static QString stepText(const MacroKeyInfo& step);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    const QIcon& kindIcon(size_t keyFlag) const;
    const QIcon& delayIcon() const;

    std::shared_ptr<MacroInfo> m_macro;
    mutable std::array<QIcon, 5> m_kindIcons;  // by keyFlag
    mutable QIcon m_delayIcon;
};
