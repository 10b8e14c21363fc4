#include "main_menu.h"

#include <new>

namespace corvantis {

namespace {

// TODO(window): the captions and the items come from the layer's menu table once app/ holds it;
// these stand in for them until then.
struct MenuItem {
    const wchar_t* menuCaption;
    const wchar_t* itemCaption;
    MenuCommand command;
};
constexpr MenuItem kPlaceholderItems[] = {
    {L"&File", L"E&xit", kExitCommand},
    {L"&Help", L"&About...", kAboutCommand},
};

}  // namespace

HMENU CreateMainMenu() {
    const HMENU bar = CreateMenu();
    if (!bar) throw std::bad_alloc();
    for (const MenuItem& item : kPlaceholderItems) {
        const HMENU popup = CreatePopupMenu();
        if (!popup || !AppendMenuW(popup, MF_STRING, item.command, item.itemCaption) ||
            !AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), item.menuCaption)) {
            if (popup) DestroyMenu(popup);
            DestroyMenu(bar);
            throw std::bad_alloc();
        }
    }
    return bar;
}

}  // namespace corvantis
