// What a screen reader hears for the sheet's controls, asked through the system's accessibility
// interface (oleacc) as a screen reader asks it.
#include "screen_reader_names.h"

#include <oleacc.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "main_window.h"
#include "sheet_controls.h"
#include "skill_list.h"
#include "wide_text.h"

namespace corvantis {
namespace {

// IAccessible's identifier, spelt out: two of the cross compiler's libraries both define it.
constexpr IID kIAccessible = {
    0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

// The control's accessible object, as a screen reader gets it; released with the holder.
class AccessibleObject {
public:
    explicit AccessibleObject(HWND control) {
        if (FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT),
                                              kIAccessible, reinterpret_cast<void**>(&m_object))))
            m_object = nullptr;
    }
    ~AccessibleObject() {
        if (m_object) m_object->Release();
    }
    AccessibleObject(const AccessibleObject&) = delete;
    AccessibleObject& operator=(const AccessibleObject&) = delete;

    IAccessible* operator->() const { return m_object; }
    explicit operator bool() const { return m_object != nullptr; }

private:
    IAccessible* m_object = nullptr;
};

VARIANT Self() {
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
}

// The control's accessible name; nothing when the system gives no accessible object.
std::optional<std::wstring> AccessibleName(HWND control) {
    const AccessibleObject object(control);
    if (!object) return std::nullopt;
    BSTR name = nullptr;
    std::wstring text;
    if (SUCCEEDED(object->get_accName(Self(), &name)) && name) text = name;
    SysFreeString(name);
    return text;
}

// The control's accessible role; nothing when the system gives no accessible object or role.
std::optional<long> AccessibleRole(HWND control) {
    const AccessibleObject object(control);
    if (!object) return std::nullopt;
    VARIANT role;
    VariantInit(&role);
    if (FAILED(object->get_accRole(Self(), &role)) || role.vt != VT_I4) return std::nullopt;
    return role.lVal;
}

// A text the control's accessible object gives (its description or value); nothing when the
// system gives no accessible object.
std::optional<std::wstring> AccessibleText(HWND control,
                                           HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT,
                                                                                         BSTR*)) {
    const AccessibleObject object(control);
    if (!object) return std::nullopt;
    BSTR text = nullptr;
    std::wstring result;
    if (SUCCEEDED(((*object.operator->()).*get)(Self(), &text)) && text) result = text;
    SysFreeString(text);
    return result;
}

// The radio pair is heard as a group named "Sex" before its buttons.
TEST(ScreenReaderNames, TheSexPairIsAGroupNamedSex) {
    MainWindow window(GetModuleHandleW(nullptr));
    const HWND group = GetWindow(window.Control(kMaleButton), GW_HWNDPREV);
    const std::optional<std::wstring> name = AccessibleName(group);
    if (!name) GTEST_SKIP() << "this system gives no accessible objects";
    EXPECT_EQ(*name, Widen(kSexGroupName));
    // Wine's accessibility layer gives the standard controls no roles of their own.
    if (AccessibleRole(window.Control(kMaleButton)) != ROLE_SYSTEM_RADIOBUTTON)
        GTEST_SKIP() << "this system gives the standard controls no roles";
    EXPECT_EQ(AccessibleRole(group), std::optional<long>(ROLE_SYSTEM_GROUPING));
}

// Where the system has no annotation service (Wine), a field with a heading is named by the
// label right before it; elsewhere by its own name (ControlsAreHeardByTheirNames).
TEST(ScreenReaderNames, FieldsAreHeardByTheLabelsBeforeThem) {
    MainWindow window(GetModuleHandleW(nullptr));
    ScreenReaderNames probe;
    if (probe.Name(window.Control(kCreateButton), "Create Character"))
        GTEST_SKIP() << "this system names the fields by their own names";
    for (const SheetControl& control : SheetControls()) {
        if (control.heading.empty() || control.kind != ControlKind::Edit) continue;
        SCOPED_TRACE(control.objectName);
        const std::optional<std::wstring> name = AccessibleName(window.Control(control.objectName));
        if (!name) GTEST_SKIP() << "this system gives no accessible objects";
        EXPECT_EQ(*name, Widen(FindSheetControl(control.heading)->text));
    }
}

TEST(ScreenReaderNames, ControlsAreHeardByTheirNames) {
    MainWindow window(GetModuleHandleW(nullptr));
    ScreenReaderNames probe;
    if (!probe.Name(window.Control(kCreateButton), "Create Character"))
        GTEST_SKIP() << "this system has no accessibility annotation service";
    for (const SheetControl& control : SheetControls()) {
        if (control.accessibleName.empty()) continue;
        SCOPED_TRACE(control.objectName);
        const std::optional<std::wstring> name = AccessibleName(window.Control(control.objectName));
        ASSERT_TRUE(name);
        EXPECT_EQ(*name, Widen(control.accessibleName));
    }
    EXPECT_EQ(AccessibleName(window.Control(kRemainingPointsLabel)),
              std::optional<std::wstring>(L"Skill Points Remaining: 340"));
    EXPECT_EQ(AccessibleName(window.Control(kPortraitImage)),
              std::optional<std::wstring>(Widen(PortraitAccessibleName(0, 31))));
}

// The same words as on Linux after the names: each field's heading, the points left after each
// skill bar, the portrait chooser's value, which follows the portrait shown.
TEST(ScreenReaderNames, DescriptionsAndValuesAreTheLinuxWords) {
    MainWindow window(GetModuleHandleW(nullptr));
    ScreenReaderNames probe;
    if (!probe.Describe(window.Control(kCreateButton), "Create Character"))
        GTEST_SKIP() << "this system has no accessibility annotation service";
    for (const SheetControl& control : SheetControls()) {
        if (control.accessibleDescription.empty()) continue;
        SCOPED_TRACE(control.objectName);
        EXPECT_EQ(
            AccessibleText(window.Control(control.objectName), &IAccessible::get_accDescription),
            std::optional<std::wstring>(Widen(control.accessibleDescription)));
    }
    EXPECT_EQ(AccessibleText(window.Control(SkillBarName(0)), &IAccessible::get_accDescription),
              std::optional<std::wstring>(L"340 points left"));
    const HWND chooser = window.Control(kPortraitUpDown);
    EXPECT_EQ(AccessibleText(chooser, &IAccessible::get_accValue),
              std::optional<std::wstring>(L"1 of 31"));
    window.ClickPortraitArrow(UpDownButton::Previous);
    EXPECT_EQ(AccessibleText(chooser, &IAccessible::get_accValue),
              std::optional<std::wstring>(L"31 of 31"));
}

}  // namespace
}  // namespace corvantis
