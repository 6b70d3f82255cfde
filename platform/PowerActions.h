#pragma once

namespace vantrel {

/// Ends or suspends the whole system without asking other programs. A refusal goes unreported.
class PowerActions {
public:
    virtual ~PowerActions() = default;
    virtual void ShutdownWindows() = 0;
    virtual void StandbySystem() = 0;
    virtual void HibernateSystem() = 0;
    virtual void PowerOffWindows() = 0;

    /// Whether the system is held back from going to sleep for lack of input.
    virtual void KeepAwake(bool awake) = 0;
};

class SystemPowerActions final : public PowerActions {
public:
    void ShutdownWindows() override;
    void StandbySystem() override;
    void HibernateSystem() override;
    void PowerOffWindows() override;
    void KeepAwake(bool awake) override;
};

}  // namespace vantrel
