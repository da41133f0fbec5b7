#include "user/updatetransfer.h"

#include "app/programmodule.h"

#include <utility>

namespace {

using MakeTransfer = UpdateTransfer* (*)(const std::shared_ptr<HostLookup>* lookUp);

// The transfer module, loaded once on first use.
struct TransferModule {
    MakeTransfer make = nullptr;
    std::string error;
};

const TransferModule& Module()
{
    // A static local is initialised once, even with concurrent callers, so a failed load is not
    // retried until the program restarts.
    static const TransferModule module = [] {
        TransferModule loaded;
        void* handle = LoadProgramModule("libtolvenmark_transfer.so", TOLVENMARK_TRANSFER_MODULE, loaded.error);
        loaded.make = reinterpret_cast<MakeTransfer>(ProgramModuleSymbol(handle, "tolvenmark_make_update_transfer"));
        // Without a handle, the loader's own error text is kept.
        if (handle && !loaded.make)
            loaded.error = "the transfer module lacks its function";
        return loaded;
    }();
    return module;
}

// Stands in when the module cannot be loaded: ends at once as a failed
// transfer that says why.
class UnavailableTransfer : public UpdateTransfer {
public:
    explicit UnavailableTransfer(std::string reason) : reason(std::move(reason)) {}
    void Start(const UpdateTransferRequest&) override { started = true; }
    void Cancel() override {}
    void GetProgress(long long& received, long long& total) const override
    {
        received = 0;
        total = 0;
    }
    bool Finished(UpdateTransferOutcome& outcome) override
    {
        // Polling before Start must not report an end.
        if (!started)
            return false;
        // Clears whatever the caller's outcome held before, such as an old signature.
        outcome = UpdateTransferOutcome();
        outcome.result = UPDATE_TRANSFER_FAILED;
        outcome.error = reason;
        return true;
    }

private:
    std::string reason;
    bool started = false;
};

}  // namespace

std::unique_ptr<UpdateTransfer> MakeCurlUpdateTransfer(std::shared_ptr<HostLookup> lookUp)
{
    const TransferModule& module = Module();
    // `lookUp` is passed by address and dies on return, so the pointer is valid only during this
    // call.
    if (module.make)
        if (UpdateTransfer* transfer = module.make(&lookUp))
            return std::unique_ptr<UpdateTransfer>(transfer);
    return std::make_unique<UnavailableTransfer>("the transfer module could not be loaded: " + module.error);
}
