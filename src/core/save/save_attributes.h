#pragma once

#include <string>

namespace cw {

/// Marks a described field as one that a saveable on its object, or above it, keeps in the save file:
/// `schema.Field("lit", &Lantern::lit, SaveFieldAttribute{}, SaveCallbackAttribute{"ApplyLit"})`.
struct SaveFieldAttribute {};

/// Names a described action without an argument that runs after the field is restored. It may run twice for one
/// restore, before or after Start, so it must be idempotent.
class SaveCallbackAttribute {
public:
    explicit SaveCallbackAttribute(std::string methodName) : methodName(std::move(methodName)) {}

    const std::string& MethodName() const { return methodName; }

private:
    std::string methodName;
};

}  // namespace cw
