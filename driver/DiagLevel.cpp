#include "driver/DiagLevel.h"

#include "driver/UnitRequests.h"

namespace plugward {

namespace {

constexpr ULONG kSharedPlugDiagFlag = 0x8;

void PrintLevel(ULONG level) {
    DbgPrint("Plugward : Unit Diag Level = %08lx\n", level);
}

}  // namespace

NTSTATUS AdjustDiagLevelForSharedPlug(StreamInstance& stream) {
    const PoolBuffer buffer(Allocate<ULONG>());
    ULONG* level = buffer.Get();
    if (!level)
        return STATUS_INSUFFICIENT_RESOURCES;

    if (AVCStrmGetUnitDiagLevel(stream, level) != STATUS_SUCCESS)
        DbgPrint("Plugward : Error at AVCStrmGetUnitDiagLevel\n");
    PrintLevel(*level);

    ULONG connections = 0;
    ReadRemotePlugP2PCount(stream, connections);
    *level = connections >= 2 ? *level | kSharedPlugDiagFlag : 0;
    PrintLevel(*level);

    const NTSTATUS status = AVCStrmSetUnitDiagLevel(stream, level);
    if (status != STATUS_SUCCESS)
        DbgPrint("Plugward : Error at AVCStrmSetUnitDiagLevel\n");
    return status;
}

}  // namespace plugward
