/*
 * Attaches accessible properties to control windows through one COM object, which the constructor
 * obtains and the destructor releases. If it cannot be created, the pointer stays null and every
 * later call returns early, with false where there is a result. The setters and Forget address the
 * same target, the control's own client object (OBJID_CLIENT, CHILDID_SELF), so Forget clears what
 * the setters put there.
 */
#include "screen_reader_names.h"

#include <oleacc.h>

#include "wide_text.h"

namespace corvantis {

namespace {

// The annotation service and the name property, spelt out here so the program needs no import
// library for their identifiers.
constexpr CLSID kAccPropServices = {
    0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
constexpr IID kIAccPropServices = {
    0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};
constexpr GUID kNameProperty = {
    0x608d3df8, 0x8128, 0x4aa7, {0xa4, 0x28, 0xf5, 0x5e, 0x49, 0x26, 0x72, 0x91}};

constexpr GUID kDescriptionProperty = {
    0x4d48dfe4, 0xbd3f, 0x491f, {0xa6, 0x48, 0x49, 0x2d, 0x6f, 0x20, 0xc5, 0x88}};
constexpr GUID kValueProperty = {
    0x123fe443, 0x211a, 0x4615, {0x95, 0x27, 0xc4, 0x5a, 0x7e, 0x93, 0x71, 0x7a}};
constexpr GUID kStateProperty = {
    0xa8d4d5b0, 0x0a21, 0x42d0, {0xa5, 0xc0, 0x51, 0x4e, 0x98, 0x4f, 0x45, 0x7b}};

}  // namespace

ScreenReaderNames::ScreenReaderNames() {
    void* services = nullptr;
    if (SUCCEEDED(CoCreateInstance(kAccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                   kIAccPropServices, &services)))
        m_services = static_cast<IAccPropServices*>(services);
}

// The release needs COM still initialised, so this object has to go before the thread's
// CoUninitialize.
ScreenReaderNames::~ScreenReaderNames() {
    if (m_services) m_services->Release();
}

// The wide copy of the text is a temporary that lives until the call returns, so the pointer
// passed stays valid throughout.
bool ScreenReaderNames::Name(HWND control, std::string_view name) {
    if (!m_services || !control) return false;
    return SUCCEEDED(m_services->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT),
                                                CHILDID_SELF, kNameProperty,
                                                Widen(name).c_str()));
}

bool ScreenReaderNames::Describe(HWND control, std::string_view text) {
    if (!m_services || !control) return false;
    return SUCCEEDED(m_services->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT),
                                                CHILDID_SELF, kDescriptionProperty,
                                                Widen(text).c_str()));
}

bool ScreenReaderNames::Value(HWND control, std::string_view text) {
    if (!m_services || !control) return false;
    return SUCCEEDED(m_services->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT),
                                                CHILDID_SELF, kValueProperty, Widen(text).c_str()));
}

// Only the reported state changes; the window stays on the screen. The value replaces the whole
// state rather than adding a bit to it.
bool ScreenReaderNames::Hide(HWND control) {
    if (!m_services || !control) return false;
    VARIANT state;
    VariantInit(&state);
    // A plain integer owns no memory, so the variant needs no VariantClear afterwards.
    state.vt = VT_I4;
    state.lVal = STATE_SYSTEM_INVISIBLE;
    return SUCCEEDED(m_services->SetHwndProp(control, static_cast<DWORD>(OBJID_CLIENT),
                                             CHILDID_SELF, kStateProperty, state));
}

void ScreenReaderNames::Forget(HWND control) {
    if (!m_services || !control) return;
    // Each property set above has to be listed here, and the count passed below has to match, or
    // its annotation would outlast this call.
    MSAAPROPID properties[] = {kNameProperty, kDescriptionProperty, kValueProperty, kStateProperty};
    m_services->ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, properties,
                               4);
}

}  // namespace corvantis
