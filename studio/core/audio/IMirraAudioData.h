#pragma once
// IMirraAudioData: the game's table from audio ids (its own enumeration, passed as the number) to
// clip names, which MirraAudio asks when a sound is played by id. MirraAudioBaseData is the stock
// base: the game's subclass fills the table in InitAudioDatas with AddAudioData. The table is
// filled on its first use rather than from the constructor, where the subclass's override would
// not run yet; Create builds a subclass and fills it at once. Bound by the game in the injection
// context; main thread only.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace studio {

class IMirraAudioData {
public:
    virtual ~IMirraAudioData() = default;
    virtual void InitAudioDatas() = 0;
    // One of the id's clip names; empty for an id that is not in the table.
    virtual std::string GetAudioName(int audioId) = 0;
};

class MirraAudioBaseData : public IMirraAudioData {
public:
    template <class T, class... Args> static std::shared_ptr<T> Create(Args&&... args) {
        auto data = std::make_shared<T>(std::forward<Args>(args)...);
        data->EnsureInit();
        return data;
    }

    // One name of the id, chosen uniformly at random on each call.
    std::string GetAudioName(int audioId) override;
    template <class E> std::string GetAudioName(E audioId) { return GetAudioName(static_cast<int>(audioId)); }

protected:
    // Each id is added once; a second add of the same id is logged and ignored.
    void AddAudioData(int audioId, std::vector<std::string> names);
    template <class E> void AddAudioData(E audioId, std::vector<std::string> names) {
        AddAudioData(static_cast<int>(audioId), std::move(names));
    }

    std::map<int, std::vector<std::string>> m_AudioDataDic;

private:
    void EnsureInit();
    bool initialised_ = false;
};

} // namespace studio
