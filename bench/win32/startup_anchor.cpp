// The start-up benchmark's floor: a plain Windows API window with as many controls of each kind
// as the character sheet has (labels, edits, drop-down combo boxes with their items, radio
// buttons, scroll bars, an up-down control, a picture, a multi-line edit, a push button, a menu
// bar), built with nothing between it and the system. The program's start-up is measured against
// it by startup_probe. The texts and places are arbitrary: only the kinds and numbers count.
#include <windows.h>

#include <objbase.h>

#include <commctrl.h>

#include <string>

#include "portrait_images.h"

namespace {

struct ControlKind {
    const wchar_t* className;
    DWORD style;
    int count;
    int height;
};

// The sheet's controls by kind: 36 labels, 9 edits, 4 combo boxes, 2 radio buttons, 10 scroll
// bars, 1 up-down, 1 picture, 1 memo, 1 push button.
constexpr ControlKind kKinds[] = {
    {L"STATIC", SS_LEFT, 36, 16},
    {L"EDIT", WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 9, 24},
    {L"COMBOBOX", WS_TABSTOP | CBS_DROPDOWN | WS_VSCROLL, 4, 200},
    {L"BUTTON", WS_TABSTOP | BS_AUTORADIOBUTTON, 2, 17},
    {L"SCROLLBAR", WS_TABSTOP | SBS_HORZ, 10, 16},
    {UPDOWN_CLASSW, UDS_HORZ, 1, 25},
    {L"STATIC", SS_BITMAP, 1, 145},
    {L"EDIT", WS_TABSTOP | WS_BORDER | ES_MULTILINE | ES_WANTRETURN, 1, 153},
    {L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 1, 33},
};
// Items of the four combo boxes, as many as the sheet's lists hold.
constexpr int kComboItems[] = {20, 12, 31, 5};

HFONT g_font = nullptr;

void BuildControls(HWND window, HINSTANCE instance) {
    int column = 0;
    int top = 8;
    int comboIndex = 0;
    for (const ControlKind& kind : kKinds) {
        for (int i = 0; i < kind.count; ++i) {
            const HWND control = CreateWindowExW(
                0, kind.className, L"Text", WS_CHILD | WS_VISIBLE | kind.style, 8 + column * 150,
                top, 140, kind.height, window, nullptr, instance, nullptr);
            SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(g_font), FALSE);
            if (std::wstring(kind.className) == L"COMBOBOX") {
                for (int item = 0; item < kComboItems[comboIndex]; ++item) {
                    SendMessageW(control, CB_ADDSTRING, 0,
                                 reinterpret_cast<LPARAM>(std::to_wstring(item + 1).c_str()));
                }
                ++comboIndex;
            }
            if (kind.style == SS_BITMAP) {
                // The first portrait, decoded as the program decodes it.
                static corvantis::GdiBitmap portrait = corvantis::LoadPortraitBitmap(instance, 0);
                SendMessageW(control, STM_SETIMAGE, IMAGE_BITMAP,
                             reinterpret_cast<LPARAM>(portrait.Handle()));
            }
            if (std::wstring(kind.className) == L"SCROLLBAR") {
                SCROLLINFO info{sizeof(info), SIF_RANGE | SIF_PAGE | SIF_POS, 10, 109, 10, 50, 0};
                SetScrollInfo(control, SB_CTL, &info, FALSE);
            }
            top += 26;
            if (top > 440) {
                top = 8;
                ++column;
            }
        }
    }
}

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_BAR_CLASSES |
                                                        ICC_UPDOWN_CLASS | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    g_font = CreateFontW(-13, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, 0, 0, 0, 0,
                         L"Verdana");

    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.hIcon = LoadIconW(instance, L"MAINICON");
    windowClass.lpszClassName = L"StartupAnchor";
    RegisterClassExW(&windowClass);

    const HMENU bar = CreateMenu();
    for (int i = 0; i < 2; ++i) {
        const HMENU popup = CreatePopupMenu();
        AppendMenuW(popup, MF_STRING, 100 + i, L"Item");
        AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), L"Menu");
    }
    const HWND window = CreateWindowExW(WS_EX_CONTROLPARENT, L"StartupAnchor", L"Startup Anchor",
                                        WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 641, 528,
                                        nullptr, bar, instance, nullptr);
    BuildControls(window, instance);
    ShowWindow(window, showCommand);
    UpdateWindow(window);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (IsDialogMessageW(window, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    DeleteObject(g_font);
    CoUninitialize();
    return 0;
}
