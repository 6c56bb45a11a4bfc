#pragma once
// The base of every service the kit's registry holds, and the lifecycle contracts a service may
// take on; the registry's driver calls only those a service offers.

namespace Pellora {

class IService {
public:
    virtual ~IService() = default;
};

class IPreInitializable : public virtual IService {
public:
    virtual void PreInitialize() = 0;
};

class IInitializable : public virtual IService {
public:
    virtual void Initialize() = 0;
};

class ITick : public virtual IService {
public:
    virtual void Tick() = 0;
};

class IApplicationFocus : public virtual IService {
public:
    virtual void OnApplicationFocus(bool hasFocus) = 0;
};

class IApplicationPause : public virtual IService {
public:
    virtual void OnApplicationPause(bool pauseStatus) = 0;
};

class IApplicationQuit : public virtual IService {
public:
    virtual void OnApplicationQuit() = 0;
};

class IDisposable : public virtual IService {
public:
    virtual void Dispose() = 0;
};

}  // namespace Pellora
