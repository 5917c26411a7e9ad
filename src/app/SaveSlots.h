#pragma once

#include "game/AppBehaviour.h"
#include "lib/Bytes.h"
#include "lib/SerializableDictionary.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vyr {

// Developer save slots: chosen keys of the two stores copied into "*.dat" files under the data folder
// and back. Slot files are gzip-compressed XML without a cipher; they never leave a developer build.
class SaveSlots : public AppBehaviour {
public:
    enum class SaveDevices : std::int32_t { Preferences = 0, SaveGame = 1 };

    struct SaveEntry {
        std::string key;
        SaveDevices device = SaveDevices::SaveGame;
    };

    struct SaveSlotEntries {
        std::vector<SaveEntry> entries;
        // The device of the first entry with that key, or -1.
        int FindDeviceID(const std::string& key) const;
    };

    struct SaveSlotInspector {
        int slotID = 0;
        std::string saveInfo;
        std::string filename;
    };

    // One slot: store key to stored text, then the note as the element "info".
    class SlotData : public SerializableDictionary<std::string, std::string> {
    public:
        std::string note;
        // Not stored in the file.
        std::string filename;

    protected:
        pugi::xml_node ReadMoreXML(pugi::xml_node next) override;
        void WriteMoreXML(pugi::xml_node element) const override;
    };

    static constexpr const char* saveSlotFormat = "{0}_{1}_{2}.dat";
    static constexpr const char* SearchFormat = "*.dat";
    static constexpr const char* SlotFolder = "SaveSlots";
    static constexpr bool UseCompression = true;

    // Indexed by SaveDevices: the preferences first, the save game second.
    std::vector<engine::Ref<ISaveController>> saveControllers;
    SaveSlotEntries saveSlotEntries;
    // Slot id i names saveFileNames[i].
    std::vector<std::string> saveFileNames;
    std::vector<SaveSlotInspector> savegames;

    void SelfAssign(AppController& appController) override;

    void SaveSlot() { SaveSlotData(NextOpenSlot(), true); }
    void SaveSlot(int slot) { SaveSlotData(slot, true); }
    void LoadSlot(int slot) { LoadSlotData(slot, true); }
    void DeleteSlot(int slot);
    void ReplaceNoteInfo(int slot, const std::string& text);
    void RefreshSlotsList();
    void LoadFileFromAsset(const Bytes& file) { LoadState(file); }
    void LoadState(const Bytes& saveSlotFile);
    // Opens the folder with the desktop's file browser.
    void OpenStorageLocation() const;
    bool SaveSlotData(int slot, bool overwrite);
    bool LoadSlotData(int slot, bool reloadScene);
    bool HandleSaveSlotData(const std::string& filename, SlotData& data, bool overwrite);
    void HandleLoadedData(const SlotData& loadedData, bool reloadScene);
    void GenerateNoteInfo(SlotData& data) const;
    void AfterLoading(bool reloadScene);
    void SetInspectorSlot(int slot, const SlotData& data);
    void SortList();
    void UpdateSaveControllerList();

    int SlotCount() const { return static_cast<int>(savegames.size()); }
    int NextOpenSlot() const;
    // The folder path with a trailing "/".
    static std::string StorageLocation();
    ISaveController* GetSaveController(const std::string& entryKey) const;
    ISaveController* GetSaveController(int id) const;
    // A bare file name: not empty, no path separators and no "..", so a slot stays in its folder.
    static bool IsSlotFileName(const std::string& name);

protected:
    void OnInitialize() override;

private:
    // The stored slot file of that id, or none (logged) for an id or name that names no slot file.
    std::string SlotPath(int slot) const;
    static std::optional<SlotData> ReadSlot(const std::string& path);
    static std::optional<SlotData> ReadSlot(const Bytes& bytes);
    void ResetSaveGameChangeFlag() const;
};

} // namespace vyr
