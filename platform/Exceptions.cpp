#include "platform/Exceptions.h"

#include "platform/CommandIds.h"

UINT CNotSupportedException::MessageId() const { return IDS_NOT_SUPPORTED; }

UINT CMemoryException::MessageId() const { return IDS_OUT_OF_MEMORY; }
