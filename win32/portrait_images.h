#pragma once

#include <windows.h>

#include <utility>

namespace corvantis {

// A GDI bitmap the program owns: deleted with the object.
class GdiBitmap {
public:
    GdiBitmap() = default;
    explicit GdiBitmap(HBITMAP bitmap) : m_bitmap(bitmap) {}
    GdiBitmap(GdiBitmap&& other) noexcept : m_bitmap(std::exchange(other.m_bitmap, nullptr)) {}
    GdiBitmap& operator=(GdiBitmap&& other) noexcept {
        std::swap(m_bitmap, other.m_bitmap);
        return *this;
    }
    GdiBitmap(const GdiBitmap&) = delete;
    GdiBitmap& operator=(const GdiBitmap&) = delete;
    ~GdiBitmap() {
        if (m_bitmap) DeleteObject(m_bitmap);
    }

    HBITMAP Handle() const { return m_bitmap; }
    explicit operator bool() const { return m_bitmap != nullptr; }

private:
    HBITMAP m_bitmap = nullptr;
};

// How many portraits the program holds (the portrait set, one per head model).
int PortraitCount();

// The largest scale the portraits are drawn at for high-resolution screens (1 is their own size).
int LargestPortraitScale();

// Portrait `index` (0 to PortraitCount() - 1) drawn at `scale` (1 to LargestPortraitScale(): 97 x
// 145 pixels times the scale), decoded from the PNG file built into the program into a top-down
// 32-bit bitmap. Needs COM on the calling thread (the system's image decoders). Empty where the
// picture cannot be had (no such index or scale, no memory).
GdiBitmap LoadPortraitBitmap(HINSTANCE instance, int index, int scale = 1);

}  // namespace corvantis
