/*
 * Loads a portrait from the PNG images in the program's resources. The portrait's index and scale
 * give a resource identifier, the Windows Imaging Component decodes the bytes found there and
 * converts them to 32-bit pixels, and these are copied into a bitmap that GDI can draw. A failure
 * at any of these steps gives an empty GdiBitmap, not an exception. COM must already be
 * initialized on the calling thread.
 */
#include "portrait_images.h"

#include <wincodec.h>

#include "resource_ids.h"

namespace corvantis {

namespace {

// Releases a COM interface at the end of the scope.
template <typename Interface>
class ComReference {
public:
    ComReference() = default;
    // Not copyable, as two holders of one pointer would release it twice.
    ComReference(const ComReference&) = delete;
    ComReference& operator=(const ComReference&) = delete;
    ~ComReference() {
        if (m_pointer) m_pointer->Release();
    }
    // For calls that hand back a new interface. Use it only while the holder is empty: a pointer
    // already held would be overwritten without being released.
    Interface** Out() { return &m_pointer; }
    Interface* operator->() const { return m_pointer; }
    Interface* Get() const { return m_pointer; }

private:
    Interface* m_pointer = nullptr;
};

// Points into the module's own resource memory; nobody frees it. Null and 0 mean not found.
struct ResourceBytes {
    const void* data = nullptr;
    DWORD size = 0;
};

ResourceBytes FindPortraitPng(HINSTANCE instance, int index, int scale) {
    // Each scale has its own block of identifiers, counted from scale 1: index 5 at scale 2 is the
    // first identifier plus one stride plus 5. The stride must not be smaller than the number of
    // portraits, or the blocks would overlap.
    const int id = CC_FIRST_PORTRAIT_ID + (scale - 1) * CC_PORTRAIT_SCALE_STRIDE + index;
    const HRSRC resource = FindResourceW(instance, MAKEINTRESOURCEW(id), RT_RCDATA);
    if (!resource) return {};
    const HGLOBAL loaded = LoadResource(instance, resource);
    if (!loaded) return {};
    return {LockResource(loaded), SizeofResource(instance, resource)};
}

}  // namespace

int PortraitCount() {
    return CC_PORTRAIT_COUNT;
}

int LargestPortraitScale() {
    return CC_PORTRAIT_LARGEST_SCALE;
}

GdiBitmap LoadPortraitBitmap(HINSTANCE instance, int index, int scale) {
    // An index past the end could otherwise land on an identifier outside its scale's block.
    if (index < 0 || index >= PortraitCount() || scale < 1 || scale > LargestPortraitScale())
        return {};
    const ResourceBytes png = FindPortraitPng(instance, index, scale);
    if (!png.data || png.size == 0) return {};

    // Filled in this order by the chain below, which stops at the first failure, so no call uses
    // an interface that was not obtained. They are released in reverse, the factory last.
    ComReference<IWICImagingFactory> factory;
    ComReference<IWICStream> stream;
    ComReference<IWICBitmapDecoder> decoder;
    ComReference<IWICBitmapFrameDecode> frame;
    ComReference<IWICFormatConverter> converter;
    UINT width = 0;
    UINT height = 0;
    // The stream only reads the resource's bytes, which live as long as the program.
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IWICImagingFactory, reinterpret_cast<void**>(factory.Out()))) ||
        FAILED(factory->CreateStream(stream.Out())) ||
        FAILED(stream->InitializeFromMemory(static_cast<BYTE*>(const_cast<void*>(png.data)),
                                            png.size)) ||
        FAILED(factory->CreateDecoderFromStream(stream.Get(), nullptr,
                                                WICDecodeMetadataCacheOnDemand, decoder.Out())) ||
        FAILED(decoder->GetFrame(0, frame.Out())) ||
        FAILED(factory->CreateFormatConverter(converter.Out())) ||
        FAILED(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppBGR,
                                     WICBitmapDitherTypeNone, nullptr, 0.0,
                                     WICBitmapPaletteTypeCustom)) ||
        FAILED(converter->GetSize(&width, &height)) || width == 0 || height == 0) {
        return {};
    }

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = static_cast<LONG>(width);
    info.bmiHeader.biHeight = -static_cast<LONG>(height);  // top-down, as WIC gives the rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* pixels = nullptr;
    GdiBitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0));
    // The pixel memory belongs to the bitmap and is not freed separately.
    if (!bitmap || !pixels) return {};
    // GDI wants rows in multiples of four bytes; at four bytes a pixel they need no padding, so 33
    // pixels take 132 bytes.
    const UINT stride = width * 4;
    if (FAILED(
            converter->CopyPixels(nullptr, stride, stride * height, static_cast<BYTE*>(pixels)))) {
        return {};
    }
    return bitmap;
}

}  // namespace corvantis
