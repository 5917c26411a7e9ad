/*
 * Copies chosen keys of the preferences and the save game into slot files and back. Saving lets
 * the running game store its state, gathers the listed keys into a SlotData with a note and writes
 * it. Loading reads a file, sets its keys, saves the stores it touched and can reload the scene.
 * Both paths find a file through its slot id, an index into saveFileNames, which RefreshSlotsList
 * rebuilds from the folder. UpdateSaveControllerList must have filled the stores before either
 * path runs.
 */
#include "app/SaveSlots.h"

#include "app/AppController.h"
#include "app/GameController.h"
#include "battle/StageScript.h"
#include "cards/CardController.h"
#include "economy/Purchaser.h"
#include "engine/Application.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "lib/CustomSaveHandler.h"
#include "lib/DevLog.h"
#include "lib/SerializationExtensions.h"
#include "lib/TextFormat.h"
#include "meta/PlayerController.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace vyr {

namespace {

namespace fs = std::filesystem;

// The local time as "yyMMddHHmmss".
std::string SlotTimeStamp() {
    const std::time_t seconds =
        static_cast<std::time_t>(BaseGameController::LocalNow().ToUnixMilliseconds() / 1000);
    std::tm parts{};
    gmtime_r(&seconds, &parts); // already the local wall time
    // Six two-digit fields and the terminator need 13 bytes, so the buffer is large enough;
    // strftime returns the length without the terminator.
    std::array<char, 16> buffer{};
    const std::size_t size = std::strftime(buffer.data(), buffer.size(), "%y%m%d%H%M%S", &parts);
    return std::string(buffer.data(), size);
}

// An event stage is shown by the part after "_" of its name, a main-line stage by its number.
std::string StageLabel(const StageScript& stage) {
    if (!stage.IsEventStage()) {
        return std::to_string(StageScript::GetStageNumber(stage.gameObject().Name()));
    }
    const std::string& name = stage.gameObject().Name();
    const std::size_t split = name.find('_');
    // Exactly one underscore is accepted: "Event_Ice" gives "Ice", while "Event" and "Event_Ice_2"
    // both give "unk".
    if (split == std::string::npos || name.find('_', split + 1) != std::string::npos) {
        return "unk";
    }
    return name.substr(split + 1);
}

} // namespace

int SaveSlots::SaveSlotEntries::FindDeviceID(const std::string& key) const {
    for (const SaveEntry& entry : entries) {
        if (entry.key == key) {
            return static_cast<int>(entry.device);
        }
    }
    return -1;
}

pugi::xml_node SaveSlots::SlotData::ReadMoreXML(pugi::xml_node next) {
    // A node with another name is handed back unread, so a slot without a note leaves the note
    // empty and the caller still sees that node.
    if (next && std::string_view(next.name()) == "info") {
        note = next.text().as_string();
        return next.next_sibling();
    }
    return next;
}

void SaveSlots::SlotData::WriteMoreXML(pugi::xml_node element) const {
    element.append_child("info").text().set(note.c_str());
}

void SaveSlots::SelfAssign(AppController& controller) {
    controller.saveSlots = this;
}

void SaveSlots::OnInitialize() {
    UpdateSaveControllerList();
    DevLog::LogWarning(this, "[SaveSlots] Slot files are written without encryption: developer builds only.");
}

void SaveSlots::UpdateSaveControllerList() {
    saveControllers.clear();
    if (!appController) {
        return;
    }
    // The order must match SaveDevices, because GetSaveController uses the enum value as the
    // index.
    saveControllers.emplace_back(appController->preferences);
    saveControllers.emplace_back(appController->saveGame);
}

std::string SaveSlots::StorageLocation() {
    return (fs::path(engine::Application::persistentDataPath()) / SlotFolder).string() + "/";
}

bool SaveSlots::IsSlotFileName(const std::string& name) {
    // The test is on text alone, so "a..b.dat" is refused too. An embedded null is refused because
    // a C file call would stop at it and use a shorter name.
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos && name.find('\0') == std::string::npos;
}

ISaveController* SaveSlots::GetSaveController(const std::string& entryKey) const {
    // An unlisted key gives -1, which the overload by id turns into null.
    return GetSaveController(saveSlotEntries.FindDeviceID(entryKey));
}

ISaveController* SaveSlots::GetSaveController(int id) const {
    if (id < 0 || id >= static_cast<int>(saveControllers.size())) {
        return nullptr;
    }
    return saveControllers[static_cast<std::size_t>(id)].get();
}

int SaveSlots::NextOpenSlot() const {
    // This relies on savegames being sorted by slot id: ids 0, 1, 3 give 2, the first gap, and ids
    // 0, 1, 2 give 3, one past the end.
    for (std::size_t i = 0; i < savegames.size(); ++i) {
        if (savegames[i].slotID != static_cast<int>(i)) {
            return static_cast<int>(i);
        }
    }
    return SlotCount();
}

std::string SaveSlots::SlotPath(int slot) const {
    // An id outside the list gives an empty path, which ReadSlot and DeleteSlot both take as no
    // file.
    if (slot < 0 || slot >= static_cast<int>(saveFileNames.size())) {
        DevLog::LogError(this, "[SaveSlots] No slot {0}.", slot);
        return {};
    }
    const std::string& name = saveFileNames[static_cast<std::size_t>(slot)];
    if (!IsSlotFileName(name)) {
        DevLog::LogError(this, "[SaveSlots] Refusing slot file name {0}: it must stay in the slot folder.",
                         name);
        return {};
    }
    return StorageLocation() + name;
}

std::optional<SaveSlots::SlotData> SaveSlots::ReadSlot(const std::string& path) {
    std::error_code error;
    // The error_code form answers false where the file cannot be queried, instead of throwing.
    if (path.empty() || !fs::is_regular_file(path, error)) {
        return std::nullopt;
    }
    try {
        std::optional<SlotData> slot =
            SerializationExtensions::DeserializeFromFile<SlotData>(path, UseCompression, nullptr);
        // A slot with a read error is dropped whole, so none of its keys reach the stores.
        if (slot && slot->HadReadError()) {
            return std::nullopt;
        }
        return slot;
    } catch (const std::exception& e) {
        DevLog::LogError(nullptr, "[SaveSlots] Could not read {0}: {1}", path, e.what());
        return std::nullopt;
    }
}

std::optional<SaveSlots::SlotData> SaveSlots::ReadSlot(const Bytes& bytes) {
    std::optional<SlotData> slot = SerializationExtensions::DeserializeFromByteArray<std::optional<SlotData>>(
        bytes, std::nullopt, UseCompression, nullptr);
    if (slot && slot->HadReadError()) {
        return std::nullopt;
    }
    return slot;
}

bool SaveSlots::SaveSlotData(int slot, bool overwrite) {
    // The game saves first, since the values below are read from the stores and would otherwise
    // miss its latest progress.
    if (vyr::IGameController* game = GameController()) {
        game->Save();
    }
    SlotData data;
    for (const SaveEntry& entry : saveSlotEntries.entries) {
        ISaveController* store = GetSaveController(static_cast<int>(entry.device));
        // emplace keeps the first value of a repeated key and reports the second. A device without
        // a store is recorded as empty text.
        if (!data.emplace(entry.key, store != nullptr ? store->GetString(entry.key, "") : "").second) {
            DevLog::LogError(this, "[SaveSlots] Key {0} is listed twice.", entry.key);
        }
    }
    GenerateNoteInfo(data);
    // A listed id keeps its file name, so saving to it can replace that file. Any other id, such
    // as 3 with three names listed, takes the name GenerateNoteInfo has just put into data.
    const std::string name = slot >= 0 && slot < static_cast<int>(saveFileNames.size())
                                 ? saveFileNames[static_cast<std::size_t>(slot)]
                                 : data.filename;
    return HandleSaveSlotData(name, data, overwrite);
}

// Each source may be absent: without a game the note shows stage "unk", wave 0 and zero card
// counts, so a slot can still be saved.
void SaveSlots::GenerateNoteInfo(SlotData& data) const {
    const vyr::IGameController* game = GameController();
    const StageScript* stage = game != nullptr ? game->stageActive.get() : nullptr;
    // A zero-based wave of 41 is shown as 42, which leaves 0 to mean that no stage is active.
    const int waveOneBased = stage != nullptr ? stage->WaveAllZeroBased() + 1 : 0;
    const int purchases =
        appController && appController->purchaser ? appController->purchaser->PurchasesMade() : 0;
    const CardController* cards = game != nullptr ? game->cardController.get() : nullptr;
    const auto rarityCount = [cards](CardRarity rarity) {
        return cards ? cards->CalculateRarityCount(rarity) : 0;
    };
    data.note = TextFormat::FormatWith(TextFormat::Invariant(), "v{0}\n", engine::Application::version());
    data.note += TextFormat::FormatWith(TextFormat::Invariant(), "Stage: {0}, inv: {1}, wave: {2}\n",
                                        stage != nullptr ? StageLabel(*stage) : std::string("unk"),
                                        game != nullptr ? game->invasionCurrent() : 0, waveOneBased);
    data.note +=
        TextFormat::FormatWith(TextFormat::Invariant(), "IAP: {0}, CREL: {1}, {2}, {3}, {4}\n", purchases,
                               rarityCount(CardRarity::Common), rarityCount(CardRarity::Rare),
                               rarityCount(CardRarity::Epic), rarityCount(CardRarity::Legendary));
    // The file name takes its stage from the player's current stage, while the note describes the
    // active one. Stage 7 at wave 42 gives a name ending in "_S7_W42.dat".
    const int stageNumber = game != nullptr && game->playerController
                                ? StageScript::GetStageNumber(game->playerController.full().CurrentStage())
                                : 0;
    data.filename =
        TextFormat::FormatWith(TextFormat::Invariant(), saveSlotFormat, SlotTimeStamp(),
                               "S" + std::to_string(stageNumber), "W" + std::to_string(waveOneBased));
}

bool SaveSlots::HandleSaveSlotData(const std::string& filename, SlotData& data, bool overwrite) {
    if (!IsSlotFileName(filename)) {
        DevLog::LogError(this, "[SaveSlots] Refusing slot file name {0}: it must stay in the slot folder.",
                         filename);
        return false;
    }
    const std::string path = StorageLocation() + filename;
    std::error_code error;
    // The folder is made on demand, so the first save works without any setup.
    fs::create_directories(StorageLocation(), error);
    auto known = std::find(saveFileNames.begin(), saveFileNames.end(), filename);
    if (known == saveFileNames.end()) {
        saveFileNames.push_back(filename);
        // push_back may move the vector's storage and so invalidate known; it is taken again
        // because its distance from the start becomes the slot id below.
        known = saveFileNames.end() - 1;
    }
    // Without overwrite an existing file is left untouched and the save reports false.
    if (fs::exists(path, error) && !overwrite) {
        return false;
    }
    try {
        SerializationExtensions::SerializeToFile(data, path, UseCompression, nullptr);
    } catch (const std::exception& e) {
        DevLog::LogError(this, "[SaveSlots] Could not write {0}: {1}", path, e.what());
        return false;
    }
    SetInspectorSlot(static_cast<int>(known - saveFileNames.begin()), data);
    SortList();
    return true;
}

void SaveSlots::SetInspectorSlot(int slot, const SlotData& data) {
    savegames.push_back({slot, data.note, data.filename});
}

// NextOpenSlot depends on this order, so it is restored after each save and each refresh.
void SaveSlots::SortList() {
    std::stable_sort(
        savegames.begin(), savegames.end(),
        [](const SaveSlotInspector& a, const SaveSlotInspector& b) { return a.slotID < b.slotID; });
}

bool SaveSlots::LoadSlotData(int slot, bool reloadScene) {
    const std::optional<SlotData> loaded = ReadSlot(SlotPath(slot));
    // A failed read returns before the change flag or a store is touched, so the current state
    // survives a bad slot.
    if (!loaded) {
        return false;
    }
    ResetSaveGameChangeFlag();
    HandleLoadedData(*loaded, reloadScene);
    return true;
}

void SaveSlots::LoadState(const Bytes& saveSlotFile) {
    const std::optional<SlotData> loaded = ReadSlot(saveSlotFile);
    if (!loaded) {
        return;
    }
    ResetSaveGameChangeFlag();
    HandleLoadedData(*loaded, true);
}

void SaveSlots::ResetSaveGameChangeFlag() const {
    // The cast gives null for a missing store or one of another type, and then there is no flag to
    // reset.
    if (auto* handler =
            dynamic_cast<CustomSaveHandler*>(GetSaveController(static_cast<int>(SaveDevices::SaveGame)))) {
        handler->ResetChangeFlag();
    }
}

void SaveSlots::HandleLoadedData(const SlotData& loadedData, bool reloadScene) {
    std::vector<ISaveController*> written;
    for (const auto& [key, text] : loadedData) {
        // The store is looked up in the current entry list, not in the file, so a key no longer
        // listed is skipped.
        ISaveController* store = GetSaveController(key);
        if (store == nullptr) {
            continue;
        }
        store->SetString(key, text);
        DevLog::LogForced(this, "On {0} Set {1}, to {2}", store->gameObject().Name(), key, text);
        // Many keys share a store; each store is noted once, so it is saved once.
        if (std::find(written.begin(), written.end(), store) == written.end()) {
            written.push_back(store);
        }
    }
    // Saving waits until all keys are set, and comes before AfterLoading because the reloaded
    // scene should start from the loaded values.
    for (ISaveController* store : written) {
        store->Save();
    }
    AfterLoading(reloadScene);
}

void SaveSlots::AfterLoading(bool reloadScene) {
    if (!reloadScene) {
        return;
    }
    if (auto* game = static_cast<vyr::GameController*>(GameController())) {
        // The game being torn down must not write its state over the loaded one.
        game->blockSavegame = true;
    }
    // The reload is announced after the old game's saving is blocked and before the scene is
    // replaced.
    if (appController) {
        appController.full().HandleReload();
    }
    DevLog::LogForced(this, "Loading done");
    engine::SceneManager& scenes = gameObject().world().Scenes();
    const int active = scenes.GetActiveScene().buildIndex();
    // With a negative index no scene is loaded, though the stores already hold the loaded values.
    if (active >= 0) {
        scenes.LoadScene(active);
    }
}

void SaveSlots::RefreshSlotsList() {
    savegames.clear();
    std::vector<std::string> names;
    std::error_code error;
    // The scan uses error codes, so a missing folder simply ends it and leaves both lists empty.
    for (fs::directory_iterator it(StorageLocation(), error), end; !error && it != end; it.increment(error)) {
        const fs::path& path = it->path();
        if (!it->is_regular_file(error) || path.extension() != ".dat") {
            continue;
        }
        std::optional<SlotData> slot = ReadSlot(path.string());
        if (!slot) {
            continue;
        }
        slot->filename = path.filename().string();
        // The id is the count of names so far, taken before the name is added. Skipped files use
        // up no id: if the second of three files is unreadable, the other two become 0 and 1.
        // Directory order is unspecified, so an id may name another file after a refresh.
        SetInspectorSlot(static_cast<int>(names.size()), *slot);
        names.push_back(slot->filename);
    }
    saveFileNames = std::move(names);
    SortList();
}

void SaveSlots::ReplaceNoteInfo(int slot, const std::string& text) {
    std::optional<SlotData> loaded = ReadSlot(SlotPath(slot));
    // An unchanged note skips the write.
    if (!loaded || loaded->note == text) {
        return;
    }
    loaded->note = text;
    // The name is not stored in the file, so it has to come from the list; the index is in range
    // because SlotPath has already accepted it.
    loaded->filename = saveFileNames[static_cast<std::size_t>(slot)];
    HandleSaveSlotData(loaded->filename, *loaded, true);
}

void SaveSlots::DeleteSlot(int slot) {
    const std::string path = SlotPath(slot);
    std::error_code error;
    // Only the file is removed here; the ids of the other slots hold until the next
    // RefreshSlotsList.
    if (!path.empty() && fs::is_regular_file(path, error)) {
        fs::remove(path, error);
    }
}

void SaveSlots::OpenStorageLocation() const {
    engine::Application::OpenURL("file://" + StorageLocation());
}

} // namespace vyr
