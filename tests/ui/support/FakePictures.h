// Serves pictures from memory instead of the resource folder and records
// which names the panels ask for.
#pragma once

#include "PanelKit/Pictures.h"

#include <QColor>
#include <QImage>
#include <QStringList>

#include <map>

class FakePictures {
public:
    FakePictures()
    {
        // The source holds this object's address, so the object must stay alive and in place until
        // its destructor puts the previous source back.
        m_previous = MorvikAction::setPictureSource([this](const QString& name) {
            // Noted before the lookup, so names without a picture are listed too; those get a null
            // QImage.
            requested << name;
            auto it = pictures.find(name);
            return it == pictures.end() ? QImage() : it->second;
        });
    }
    ~FakePictures() { MorvikAction::setPictureSource(m_previous); }

    static QImage solid(const QColor& colour, QSize size)
    {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(colour);
        return image;
    }
    void add(const QString& name, const QImage& image) { pictures[name] = image; }

    std::map<QString, QImage> pictures;
    QStringList requested;

private:
    MorvikAction::PictureSource m_previous;
};
