#pragma once
// An answer record whose success is told by a result row inside it.
class IPacketBaseError {
public:
    virtual ~IPacketBaseError() = default;
    virtual bool IsError() const = 0;
};
