#pragma once
// Base of every clickable cockpit panel. The one generic-block pointer that
// every panel binds in its own initialisation is set here, before the
// cockpit manager initialises the panels.
class BasePanel {
public:
    BasePanel() = default;
    virtual ~BasePanel() = default;
    BasePanel(const BasePanel&) = delete;
    BasePanel& operator=(const BasePanel&) = delete;

    static void SetSharedMemory(void* block) { sharedMemory_ = block; }
    static void* GetSharedMemory() { return sharedMemory_; }

private:
    static inline void* sharedMemory_ = nullptr;
};
