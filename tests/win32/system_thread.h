// A thread the tests join, made by the system itself: under Wine a std::thread (the C++
// library's pthreads layer) now and then never starts, which would leave a test waiting forever.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

namespace corvantis::test {

class SystemThread {
public:
    explicit SystemThread(std::function<void()> task)
        : m_task(std::make_unique<std::function<void()>>(std::move(task))) {
        m_handle = CreateThread(nullptr, 0, Run, m_task.get(), 0, nullptr);
        if (m_handle == nullptr) throw std::runtime_error("CreateThread failed");
    }
    ~SystemThread() { Join(); }
    SystemThread(const SystemThread&) = delete;
    SystemThread& operator=(const SystemThread&) = delete;

    void Join() {
        if (m_handle == nullptr) return;
        WaitForSingleObject(m_handle, INFINITE);
        CloseHandle(m_handle);
        m_handle = nullptr;
    }

private:
    static DWORD WINAPI Run(void* task) {
        (*static_cast<std::function<void()>*>(task))();
        return 0;
    }

    std::unique_ptr<std::function<void()>> m_task;
    HANDLE m_handle = nullptr;
};

}  // namespace corvantis::test
