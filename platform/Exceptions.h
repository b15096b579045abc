#pragma once

#include "platform/Types.h"

#include <string>

// The framework's failures. A CUserException means the user has already been
// told; the others carry the text of the string the user should see, if any.
class CException {
public:
  virtual ~CException() = default;
  // The id of the message to show; 0 when the failure carries none.
  virtual UINT MessageId() const { return 0; }
};

class CUserException : public CException {};

class CNotSupportedException : public CException {
public:
  UINT MessageId() const override;
};

class CMemoryException : public CException {
public:
  UINT MessageId() const override;
};

class CResourceException : public CException {};
