#pragma once

#include <functional>
#include <string>
#include <vector>

#include "dialogs/VuskDialogLayer.h"
#include "pictures/PictureFiles.h"

inline constexpr const char* TIPMSGBOX_LAYER_NAME = "TipMsgBoxLayerName";

/// A message box of pictures: background, title, content, ok and (unless empty) cancel. Ok reports 3 through the
/// result callback, or hands the kept picture list back; cancel and taps outside close it silently.
class CTipMsgboxLayer : public VuskDialogLayer {
public:
    using ResultCallback = std::function<void(engine::Node* sender, int code)>;
    using ListCallback = std::function<void(std::vector<_vusk_pic_info>)>;
    static constexpr int kOk = 0;
    static constexpr int kCancel = 1;
    static constexpr int kReportOk = 3;

    static CTipMsgboxLayer* create(const std::string& bg, const std::string& title, const std::string& content,
                                   const std::string& ok, const std::string& cancel, ResultCallback cb) {
        return engine::make<CTipMsgboxLayer>(bg, title, content, ok, cancel, std::vector<_vusk_pic_info>{},
                                             ListCallback{}, std::move(cb));
    }
    static CTipMsgboxLayer* create(const std::string& bg, const std::string& title, const std::string& content,
                                   const std::string& ok, const std::string& cancel, std::vector<_vusk_pic_info> list,
                                   ListCallback cb) {
        return engine::make<CTipMsgboxLayer>(bg, title, content, ok, cancel, std::move(list), std::move(cb),
                                             ResultCallback{});
    }
    bool init(const std::string& bg, const std::string& title, const std::string& content, const std::string& ok,
              const std::string& cancel, std::vector<_vusk_pic_info> list, ListCallback listCb, ResultCallback cb);

    /// A button's release: ok (0) reports, cancel (1) does not; both close the box.
    void TouchEventBtn(int tag);

    CTipMsgboxLayer() = default;

private:
    void InitUi(const std::string& bg, const std::string& title, const std::string& content, const std::string& ok,
                const std::string& cancel);

    ListCallback m_listCallback;
    std::vector<_vusk_pic_info> m_list;
    ResultCallback m_callback;
};
