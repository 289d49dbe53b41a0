// The base of every panel: a view that draws one full-size background
// picture and names the pictures of the other states (Over, Down, Disable,
// Active) for its controls to be cut out of (see PanelKit/ControlFactory.h).
// A state picture is decoded when it is first asked for, which is when a
// control first shows that state: a panel opens with its background only.
//
// Life cycle, driven by the base class:
//   creation      initData, initControls, refreshData (in that order)
//   placed into a parent view          initNotify
//   taken out of it (or destroyed in it)  deallocNotify (Qt reports a move
//                                          once done: just after it)
//   destruction   pictures released, then deallocData
// Panels are made with LumoImageView::create<Panel>(...) so that the
// overrides of the panel itself run at creation and at destruction.
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

#include <cstdint>
#include <utility>

class KRButton;
class KRNumberTextField;
class KRProgressBar;

class LumoImageView : public QWidget {
    Q_OBJECT
public:
    // Creates a panel of type `Panel` with the frame `frame` (Qt
    // coordinates in its future parent), runs the creation steps and, when
    // `parent` is given, places it there (which runs initNotify).
    template <class Panel, class... Args>
    static Panel* create(const QRect& frame, QWidget* parent, Args&&... args);

    ~LumoImageView() override;

    // Loads the background picture `fileName` (kept decoded on disk, see
    // PanelKit/Backgrounds.h), marks the panel opaque where that picture is
    // opaque and covers it, and names the other states by the rule
    // "%@_%@.%@" (see pictureNameForState), to be decoded when asked for. An
    // empty name changes nothing; a missing file leaves its state without a
    // picture.
    void setImageByName(const QString& fileName);
    // As above, with the background given by the caller.
    void setImageByName(const QString& fileName, QImage background);
    // The picture "<baseName>_<tag>.<exeStr>", or a null image when there is
    // no such file.
    QImage getImageByName(const QString& baseName, const QString& tag, const QString& exeStr) const;

    const QImage& bgImage() const { return m_bgImage; }
    QImage overImage() const { return m_overImage.get(); }
    QImage downImage() const { return m_downImage.get(); }
    QImage disableImage() const { return m_disableImage.get(); }
    QImage activeImage() const { return m_activeImage.get(); }
    // The part `frame` (bottom-up, as the controls are placed) of a state's
    // picture, as a control of this panel shows it in that state. A named
    // picture's part is kept once cut (see PanelKit/PictureParts.h), so the
    // whole picture is only decoded the first time. Null when the panel has
    // no picture for the state.
    enum class State { Over, Down, Disable, Active };
    QImage statePart(State state, const QRectF& frame) const;
    QColor bgColor() const { return m_bgColor; }
    void setBgColor(const QColor& color);
    int32_t frmHeight() const { return m_frmHeight; }

    // The base name and extension of a background file name: the part
    // before the first underscore (or the whole name less its extension).
    static std::pair<QString, QString> splitPictureName(const QString& fileName);
    // "<base>_<state>.<ext>" for the background file `fileName`.
    static QString pictureNameForState(const QString& fileName, const QString& stateWord);

    // Target of the number fields made by the control factory.
    virtual void onNumTextChange(KRNumberTextField* field);

protected:
    explicit LumoImageView(QWidget* parent = nullptr);

    // Template steps; the base versions do nothing.
    virtual void initData() {}
    virtual void initControls() {}
    virtual void refreshData() {}
    virtual void fillSettingData() {}
    virtual void saveData() {}
    virtual void saveSettingData() {}
    virtual void resetSettingData() {}
    virtual void initNotify() {}
    virtual void deallocNotify() {}
    virtual void deallocData() {}

    // Sets the state pictures one by one (dialogs name theirs differently).
    void setStatePictures(QImage bg, QImage over, QImage down, QImage disable, QImage active);

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    template <class Panel>
    class Made;

    // Run by create() and by the destructor of the most derived class.
    void runCreation(const QRect& frame);
    void runDestruction();

    // A state picture: given outright, or a file name decoded (through the
    // process's picture cache) each time it is asked for.
    struct StatePicture {
        QString name;
        QImage image;
        QImage get() const;
    };

    QImage m_bgImage;
    StatePicture m_overImage, m_downImage, m_disableImage, m_activeImage;
    QColor m_bgColor = Qt::transparent;
    int32_t m_frmHeight = 0;
    bool m_notified = false;
    bool m_destroyed = false;
};

// The most derived class of every panel: its constructor and destructor run
// the life-cycle steps while the panel's own overrides are still in place.
template <class Panel>
class LumoImageView::Made final : public Panel {
public:
    template <class... Args>
    explicit Made(const QRect& frame, Args&&... args) : Panel(std::forward<Args>(args)...)
    {
        static_cast<LumoImageView*>(this)->runCreation(frame);
    }
    ~Made() override { static_cast<LumoImageView*>(this)->runDestruction(); }
};

template <class Panel, class... Args>
Panel* LumoImageView::create(const QRect& frame, QWidget* parent, Args&&... args)
{
    static_assert(std::is_base_of_v<LumoImageView, Panel>, "panels derive from LumoImageView");
    auto* panel = new Made<Panel>(frame, std::forward<Args>(args)...);
    if (parent) {
        panel->setParent(parent);
        panel->setGeometry(frame);
        panel->show();
    }
    return panel;
}
