#include "platform_start_watch.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CC_WITH_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) && !defined(CC_WITH_ADDRESS_SANITIZER)
#define CC_WITH_ADDRESS_SANITIZER 1
#endif
#ifdef CC_WITH_ADDRESS_SANITIZER
#include <sanitizer/common_interface_defs.h>
#endif

#include "start_up_texts.h"

namespace corvantis {

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// The watch's state, reached from Qt's message handler, which takes no context of its own.
struct WatchState {
    QtMessageHandler previousHandler = nullptr;
    int standardError = -1;  // the real standard error, while the watch sends it to /dev/null
    std::vector<HeldMessage> held;
};
WatchState* g_watch = nullptr;

void WriteAll(int fd, const char* text, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, text, size);
        if (written <= 0) return;
        text += written;
        size -= static_cast<std::size_t>(written);
    }
}

// In a sanitizer build a fault found while standard error is silenced is reported to the real one.
void SendSanitizerReportsTo(int fd) {
#ifdef CC_WITH_ADDRESS_SANITIZER
    __sanitizer_set_report_fd(reinterpret_cast<void*>(static_cast<std::intptr_t>(fd)));
#else
    (void)fd;
#endif
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // Qt found no platform to start on: every one it tried had no display.
        const std::string line = std::string(kNoDisplayMessage) + '\n';
        WriteAll(g_watch->standardError, line.data(), line.size());
        ::_exit(1);
    }
    g_watch->held.push_back({type, QByteArray(context.category ? context.category : ""), text});
}

}  // namespace

PlatformStartWatch::PlatformStartWatch() {
    g_watch = new WatchState;
    // libxcb writes an X server's refusal straight to standard error, past Qt's handler.
    g_watch->standardError = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null >= 0 && g_watch->standardError >= 0) {
        ::dup2(null, STDERR_FILENO);
    }
    if (null >= 0) ::close(null);
    if (g_watch->standardError >= 0) SendSanitizerReportsTo(g_watch->standardError);
    g_watch->previousHandler = qInstallMessageHandler(HoldMessage);
}

PlatformStartWatch::~PlatformStartWatch() {
    qInstallMessageHandler(g_watch->previousHandler);
    if (g_watch->standardError >= 0) {
        ::dup2(g_watch->standardError, STDERR_FILENO);
        SendSanitizerReportsTo(STDERR_FILENO);
        ::close(g_watch->standardError);
    }
    for (const HeldMessage& message : g_watch->held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    delete g_watch;
    g_watch = nullptr;
}

}  // namespace corvantis
