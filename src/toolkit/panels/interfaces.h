#pragma once

namespace toolkit {

/// Takes the back key: closes its topmost open layer, or leaves when nothing is open.
class IAndroidBack {
public:
    virtual ~IAndroidBack() = default;
    virtual void androidBack() = 0;
};

/// Closes itself the way the back key would.
class IBackClose {
public:
    virtual ~IBackClose() = default;
    virtual void backClose() = 0;
};

/// Stops its sounds, timers, effects and recordings and empties itself, just before its host removes it.
class IBackClean {
public:
    virtual ~IBackClean() = default;
    virtual void backClean() = 0;
};

/// The same for the parts of the lesson screen, which may be started again afterwards.
class ICleanAll {
public:
    virtual ~ICleanAll() = default;
    virtual void cleanAll() = 0;
};
using IClean = ICleanAll;

} // namespace toolkit
