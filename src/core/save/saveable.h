#pragma once

#include <string>

namespace cw {

class SaveData;

/// A component that keeps a record in the save file.
class ISaveable {
public:
    /// The same in every run. A saveable with an empty id is ignored.
    virtual const std::string& Id() const = 0;
    virtual int SceneIndex() const = 0;
    /// Whether its record belongs to no scene.
    virtual bool IsGlobal() const = 0;
    virtual void Save(SaveData& data) = 0;
    virtual void Load(SaveData& data) = 0;
    virtual void OnRegistered() = 0;
    virtual void OnUnregistered() = 0;

protected:
    ~ISaveable() = default;
};

}  // namespace cw
