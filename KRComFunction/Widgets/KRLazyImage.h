// A picture that is made the first time it is asked for: either given
// outright, or by a maker that runs once (decoding a file, cutting a part
// out of a panel's state picture). Controls keep their state pictures in
// these, so a state that is never shown (a button never hovered, never
// disabled) costs neither the decoding nor the memory.
#pragma once

#include <QImage>

#include <functional>
#include <type_traits>
#include <utility>

class KRLazyImage {
public:
    using Maker = std::function<QImage()>;

    KRLazyImage() = default;
    KRLazyImage(QImage image) : m_image(std::move(image)) {}  // NOLINT: a picture is a ready lazy picture
    template <class F>
        requires(std::is_invocable_r_v<QImage, F&> && !std::is_same_v<std::decay_t<F>, KRLazyImage>)
    KRLazyImage(F maker) : m_maker(std::move(maker)) {}  // NOLINT

    // The picture, made now when it has not been yet.
    const QImage& get() const
    {
        if (m_maker) {
            // Moved out first: a maker that throws or asks again does not run twice.
            Maker maker = std::exchange(m_maker, nullptr);
            m_image = maker();
        }
        return m_image;
    }
    // Whether the picture has been made (or was given).
    bool isMade() const { return !m_maker; }

private:
    mutable QImage m_image;
    mutable Maker m_maker;
};
