"""Every word that appears in a packaged picture, in the three languages the pictures are made in."""

TEXTS = {
    # Home screen
    "app.name": {"en": "Hollow Pike", "zh": "Hollow Pike", "ja": "Hollow Pike"},
    "home.tagline": {"en": "Tap to colour, one petal at a time", "zh": "轻轻一点，涂满缤纷色彩", "ja": "タップしてぬりえを楽しもう"},
    "home.colouring": {"en": "Colouring Book", "zh": "涂色本", "ja": "ぬりえ"},
    "home.blocks": {"en": "Block Puzzle", "zh": "方块拼图", "ja": "ブロックパズル"},
    "home.hexagon": {"en": "Hexa Puzzle", "zh": "六角拼图", "ja": "ヘキサパズル"},
    "home.stars": {"en": "Star Match", "zh": "星星消除", "ja": "スターマッチ"},
    "home.circles": {"en": "Circle Shot", "zh": "转盘射击", "ja": "サークルショット"},
    # Buttons used across dialogs
    "ok": {"en": "OK", "zh": "确定", "ja": "OK"},
    "cancel": {"en": "Cancel", "zh": "取消", "ja": "キャンセル"},
    "yes": {"en": "Yes", "zh": "是", "ja": "はい"},
    "no": {"en": "No", "zh": "否", "ja": "いいえ"},
    "later": {"en": "Later", "zh": "以后再说", "ja": "あとで"},
    "rate": {"en": "Rate", "zh": "去评分", "ja": "評価する"},
    "update": {"en": "Update", "zh": "更新", "ja": "更新"},
    "now": {"en": "Now", "zh": "立即更新", "ja": "今すぐ"},
    "help": {"en": "Help", "zh": "帮助", "ja": "ヘルプ"},
    "home": {"en": "Home", "zh": "首页", "ja": "ホーム"},
    "back": {"en": "Back", "zh": "返回", "ja": "戻る"},
    "copy": {"en": "Copy name", "zh": "复制名称", "ja": "名前をコピー"},
    "share": {"en": "Share", "zh": "分享", "ja": "シェア"},
    "upload": {"en": "Upload", "zh": "上传", "ja": "アップロード"},
    "save.mine": {"en": "Save to my works", "zh": "存入作品集", "ja": "作品に保存"},
    "save.phone": {"en": "Save to phone", "zh": "保存到相册", "ja": "写真に保存"},
    "save.title": {"en": "Save your work", "zh": "保存作品", "ja": "作品を保存"},
    "settings": {"en": "Settings", "zh": "设置", "ja": "設定"},
    # Dialogs of the shell
    "unlock.game": {"en": "Rate us in the store to unlock this game", "zh": "去商店评分，即可解锁这个游戏",
                    "ja": "ストアで評価してこのゲームを解放しよう"},
    "unlock.picture": {"en": "Rate us in the store to unlock this picture", "zh": "去商店评分，即可解锁这张图",
                       "ja": "ストアで評価してこの絵を解放しよう"},
    "rating.reward": {"en": "Enjoying the app? Rate it 5 stars and get 500 coins!",
                      "zh": "喜欢吗？给个五星好评，奖励500金币！", "ja": "気に入った？星5つで評価して500コインをもらおう！"},
    "rating.plain": {"en": "Enjoying the app? A 5-star rating helps us a lot!", "zh": "喜欢吗？您的五星好评是对我们最大的鼓励！",
                     "ja": "気に入った？星5つの評価が励みになります！"},
    "input.title": {"en": "Enter a name", "zh": "输入名字", "ja": "名前を入力"},
    "info.title": {"en": "Notice", "zh": "提示", "ja": "お知らせ"},
    "update.app": {"en": "A new version is ready", "zh": "有新版本啦", "ja": "新しいバージョンがあります"},
    "levels.title": {"en": "New levels are ready!", "zh": "新关卡来啦！", "ja": "新しいステージが届きました！"},
    "levels.news": {"en": "Fresh circles to clear, free to download. Get them now?",
                    "zh": "新的转盘关卡，免费下载。现在就下载吗？",
                    "ja": "新しいステージを無料でダウンロード。今すぐ入手しますか？"},
    "levels.badge": {"en": "New levels", "zh": "新关卡", "ja": "新ステージ"},
    "levels.success": {"en": "Done!", "zh": "更新成功", "ja": "完了！"},
    "levels.fail": {"en": "Try again", "zh": "更新失败", "ja": "失敗しました"},
    "follow.title": {"en": "Follow our official account", "zh": "关注我们的公众号", "ja": "公式アカウントをフォロー"},
    "follow.body": {"en": "News, free pictures and gifts every week", "zh": "每周都有新图、福利和礼物",
                    "ja": "毎週、新しい絵とプレゼントをお届け"},
    "follow.scan": {"en": "Scan to follow", "zh": "扫码关注", "ja": "スキャンしてフォロー"},
    # Colouring book dialogs
    "update.lists": {"en": "Update the picture lists now?", "zh": "现在更新图片列表吗？", "ja": "絵のリストを更新しますか？"},
    "upload.work": {"en": "Upload this work for others to enjoy?", "zh": "上传这幅作品，和大家分享吗？",
                    "ja": "この作品をアップロードしますか？"},
}

TEXTS.update({
    # Canvas toolbar and palette
    "tool.back": {"en": "Back", "zh": "返回", "ja": "戻る"},
    "tool.undo": {"en": "Undo", "zh": "撤销", "ja": "取り消す"},
    "tool.clean": {"en": "Clean", "zh": "重涂", "ja": "再着色"},
    "tool.example": {"en": "Reference", "zh": "参考图", "ja": "参考図"},
    "tool.save": {"en": "Save", "zh": "保存", "ja": "保存"},
    "confirm": {"en": "Please confirm", "zh": "请确认", "ja": "確認"},
    "clean.content": {"en": "Clear every colour and start this picture again?", "zh": "清除所有颜色，重新开始涂这张图吗？",
                      "ja": "色をすべて消して、最初から塗り直しますか？"},
    "clean.ok": {"en": "Start again", "zh": "重新开始", "ja": "塗り直す"},
    "del.content": {"en": "Delete this picture? Its saved works go with it.", "zh": "删除这张图吗？它保存的作品也会一起删除。",
                    "ja": "この絵を削除しますか？保存した作品も消えます。"},
    "del.ok": {"en": "Delete", "zh": "删除", "ja": "削除"},
    "wifi.content": {"en": "You are not on Wi-Fi. Download the pictures anyway?", "zh": "当前不是Wi-Fi网络，仍要下载图片吗？",
                     "ja": "Wi-Fiにつながっていません。それでもダウンロードしますか？"},
    "wifi.ok": {"en": "Download", "zh": "下载", "ja": "ダウンロード"},
    "mywork.content": {"en": "Remove this work from My works?", "zh": "从作品集中移除这幅作品吗？",
                       "ja": "この作品を作品集から削除しますか？"},
    "mywork.ok": {"en": "Remove", "zh": "移除", "ja": "削除"},
    "reference.wait": {"en": "The reference picture is on its way. Look again in a moment!",
                       "zh": "参考图正在下载中，请稍后再看！", "ja": "参考図をダウンロード中です。少し待ってね！"},
    "saved": {"en": "Saved!", "zh": "保存成功！", "ja": "保存しました！"},
    "slots.full": {"en": "Both slots are full. Tap the work to replace.", "zh": "作品位已满，点一幅作品来替换它",
                   "ja": "保存枠がいっぱいです。置き換える作品をタップ"},
    "slots.replace": {"en": "Replace this work with your new one?", "zh": "用新作品替换这一幅吗？",
                      "ja": "この作品を新しい作品に置き換えますか？"},
    "replace": {"en": "Replace", "zh": "替换", "ja": "置き換える"},
    "tip.restart": {"en": "Start over with a clean picture?", "zh": "要清空颜色重新开始吗？", "ja": "まっさらな絵からやり直す？"},
    # Hub
    "src.pictures": {"en": "Pictures", "zh": "图库", "ja": "ギャラリー"},
    "src.online": {"en": "Online", "zh": "在线", "ja": "オンライン"},
    "src.works": {"en": "My works", "zh": "作品集", "ja": "作品集"},
    "cat.flower": {"en": "Flowers", "zh": "花卉", "ja": "花"},
    "cat.people": {"en": "People", "zh": "人物", "ja": "人物"},
    "cat.house": {"en": "Houses", "zh": "房屋", "ja": "家"},
    "cat.animal": {"en": "Animals", "zh": "动物", "ja": "動物"},
    "cat.shape": {"en": "Patterns", "zh": "图案", "ja": "模様"},
    "cat.clothes": {"en": "Fashion", "zh": "服饰", "ja": "ファッション"},
    "new": {"en": "NEW", "zh": "新", "ja": "NEW"},
    "edit": {"en": "Edit", "zh": "修改", "ja": "編集"},
    "load.more": {"en": "Load more pictures", "zh": "加载更多图片", "ja": "もっと読み込む"},
    "load.none": {"en": "That is all for now", "zh": "暂时没有更多了", "ja": "今はこれで全部です"},
    "no.update": {"en": "No new pictures today. Come back tomorrow!", "zh": "今天没有新图片，明天再来看看吧！",
                  "ja": "今日は新しい絵がありません。また明日！"},
    "download.selected": {"en": "Download", "zh": "一键下载", "ja": "ダウンロード"},
    # Guides
    "guide.category": {"en": "Tap a category to see its pictures", "zh": "点一个分类，看看里面的图片",
                       "ja": "カテゴリをタップして絵を見よう"},
    "guide.scroll": {"en": "Swipe up and down to browse", "zh": "上下滑动浏览图片", "ja": "上下にスワイプして見てみよう"},
    "guide.pick": {"en": "Tap this picture to start colouring", "zh": "点这张图，开始涂色吧", "ja": "この絵をタップして塗り始めよう"},
    "guide.pen": {"en": "Pick a colour", "zh": "选一种颜色", "ja": "色を選ぼう"},
    "guide.shade": {"en": "Now pick a shade", "zh": "再选一个深浅", "ja": "濃さを選ぼう"},
    "guide.fill": {"en": "Tap a space in the picture to fill it", "zh": "点一下图中的空白处来填色", "ja": "絵の中をタップして塗ろう"},
    "guide.zoom": {"en": "Spread two fingers to zoom in", "zh": "双指张开放大图片", "ja": "2本の指を広げて拡大しよう"},
    "guide.small": {"en": "Pinch to zoom out again", "zh": "双指捏合缩小图片", "ja": "指をつまんで縮小しよう"},
    "guide.done": {"en": "Well done! You are ready to colour.", "zh": "太棒了！开始你的涂色之旅吧。", "ja": "よくできました！さあ、ぬりえを始めよう。"},
    "guide.start": {"en": "Start colouring", "zh": "开始涂色", "ja": "ぬりえを始める"},
})

# The remote bar's words stand between its two counts, so each language has its own pieces.
TEXTS["counts"] = {
    "en": {"before": "Selected", "between": "of", "after": ""},
    "zh": {"before": "共", "between": "张，已选", "after": "张"},
    "ja": {"before": "全", "between": "枚中", "after": "枚"},
}
# Where the code puts the two counts of the remote bar (x of the total, x of the selected count), by language.
TEXTS["count.x"] = {"en": (402, 316), "zh": (224, 425), "ja": (219, 483)}

TEXTS.update({
    # Share card and its share layer
    "card.save": {"en": "Save and share", "zh": "保存并分享", "ja": "保存してシェア"},
    "card.saved.title": {"en": "Your picture is saved", "zh": "作品已保存", "ja": "作品を保存しました"},
    "card.saved.body": {"en": "Find it in your phone's photos", "zh": "可以在手机相册里找到它", "ja": "スマホの写真で見られます"},
    "card.goon": {"en": "Keep colouring", "zh": "继续涂色", "ja": "ぬりえを続ける"},
    "card.shareto": {"en": "Share with friends", "zh": "分享给朋友", "ja": "友だちにシェア"},
    "card.share.hint": {"en": "Your card is ready: pick where it goes", "zh": "作品卡片已做好，选一个地方分享吧",
                        "ja": "カードができました。シェア先を選んでね"},
    "share.weixin": {"en": "WeChat", "zh": "微信", "ja": "WeChat"},
    "share.QQ": {"en": "QQ", "zh": "QQ", "ja": "QQ"},
    "share.friend": {"en": "Moments", "zh": "朋友圈", "ja": "モーメンツ"},
    "share.QQZone": {"en": "QQ Zone", "zh": "QQ空间", "ja": "QQ Zone"},
    "share.weibo": {"en": "Weibo", "zh": "微博", "ja": "Weibo"},
    # Themed chooser
    "chooser.remove": {"en": "Remove this work?", "zh": "删除这幅作品吗？", "ja": "この作品を削除しますか？"},
    "chooser.explain": {"en": "Tap a picture to colour it. The badge shows how many works you saved of it; tap it to see them.",
                        "zh": "点一张图开始涂色。角标是这张图保存的作品数，点它可以查看。",
                        "ja": "絵をタップして塗ろう。バッジは保存した作品の数で、タップすると見られます。"},
    "chooser.explain.title": {"en": "How it works", "zh": "使用说明", "ja": "使い方"},
    "recolor": {"en": "Colour again", "zh": "重新涂色", "ja": "塗り直す"},
})

TEXTS.update({
    # Block games
    "blocks.best": {"en": "Best", "zh": "最高分", "ja": "ベスト"},
    "blocks.score": {"en": "Score", "zh": "得分", "ja": "スコア"},
    "blocks.good": {"en": "Good!", "zh": "不错！", "ja": "いいね！"},
    "blocks.praise": {"en": "Great!", "zh": "真棒！", "ja": "すごい！"},
    "blocks.cool": {"en": "Cool!", "zh": "太酷了！", "ja": "クール！"},
    "blocks.smart": {"en": "Brilliant!", "zh": "太聪明了！", "ja": "天才！"},
    "blocks.end": {"en": "No more moves", "zh": "没有可以放的位置了", "ja": "もう置けません"},
})

TEXTS.update({
    "blocks.over": {"en": "Game over", "zh": "游戏结束", "ja": "ゲームオーバー"},
    # Around the share of players beaten, which the end dialog writes between them.
    "blocks.beaten.before": {"en": "Better than", "zh": "击败了", "ja": ""},
    "blocks.beaten.after": {"en": "% of players", "zh": "% 的玩家", "ja": "% のプレイヤーに勝利"},
    "blocks.paused": {"en": "Paused", "zh": "暂停", "ja": "一時停止"},
    "blocks.alive": {"en": "Keep this game going?", "zh": "要继续这一局吗？", "ja": "このまま続けますか？"},
    "blocks.alive.pay": {"en": "Continue · 100", "zh": "继续 · 100", "ja": "続ける · 100"},
    "blocks.rate": {"en": "Rate us", "zh": "给个好评", "ja": "評価する"},
    "blocks.rate.reward": {"en": "Rate +500", "zh": "好评 +500", "ja": "評価 +500"},
})

TEXTS.update({
    # Star game
    "stars.guide.tap": {"en": "Tap two or more linked stars of one colour to clear them",
                        "zh": "点击两颗以上相连的同色星星来消除",
                        "ja": "同じ色でつながった星を2つ以上タップして消そう"},
    "stars.guide.target": {"en": "Reach the target score before you run out of moves",
                           "zh": "在无法消除之前达到目标分数",
                           "ja": "動かせなくなる前に目標スコアに届こう"},
    "stars.guide.items": {"en": "Stuck? The items below the board help, for coins",
                          "zh": "卡住了？花金币用棋盘下方的道具",
                          "ja": "困ったら盤の下のアイテムをコインで使おう"},
    "stars.superman": {"en": "Superstar!", "zh": "超级明星！", "ja": "スーパースター！"},
    "stars.miracle": {"en": "Miracle!", "zh": "奇迹！", "ja": "奇跡！"},
    "stars.handsome": {"en": "Awesome!", "zh": "帅呆了！", "ja": "最高！"},
    "stars.socool": {"en": "So cool!", "zh": "酷毙了！", "ja": "かっこいい！"},
    "stars.amazing": {"en": "Amazing!", "zh": "惊人！", "ja": "驚き！"},
    "stars.check": {"en": "Popped", "zh": "消除", "ja": "消した"},
    "stars.a": {"en": "stars,", "zh": "个星星，得", "ja": "個で"},
    "stars.score": {"en": "points", "zh": "分", "ja": "点"},
    "stars.surplus": {"en": "Stars left:", "zh": "剩余", "ja": "残り"},
    "stars.surplus2": {"en": "", "zh": "个星星", "ja": "個"},
    "stars.reward": {"en": "Bonus", "zh": "奖励", "ja": "ボーナス"},
    "stars.nobreak": {"en": "This star cannot break", "zh": "这颗星星打不碎", "ja": "この星は壊せません"},
    "stars.clear": {"en": "Level clear!", "zh": "过关啦！", "ja": "クリア！"},
    "stars.level": {"en": "Level", "zh": "关卡", "ja": "レベル"},
    "stars.target": {"en": "Target", "zh": "目标", "ja": "目標"},
    "stars.current": {"en": "Score", "zh": "得分", "ja": "スコア"},
})

TEXTS.update({
    "stars.newgame": {"en": "New game", "zh": "新游戏", "ja": "新しく始める"},
    "stars.continue": {"en": "Continue", "zh": "继续", "ja": "続ける"},
    "stars.records": {"en": "Saved games", "zh": "存档", "ja": "セーブデータ"},
    "stars.read.title": {"en": "Pick up where you left off?", "zh": "要接着上次玩吗？", "ja": "前回の続きから遊ぶ？"},
    "stars.write.title": {"en": "Share to save this game", "zh": "分享即可保存这一局", "ja": "シェアしてこのゲームを保存"},
})

TEXTS.update({"use": {"en": "Use", "zh": "使用", "ja": "使う"}})

TEXTS.update({
    # Circle shooters' variant chooser
    "aa.classic": {"en": "Classic", "zh": "经典", "ja": "クラシック"},
    "aa.foursides": {"en": "Four Sides", "zh": "四面出击", "ja": "四方から"},
    "aa.dropin": {"en": "Drop In", "zh": "投入圈中", "ja": "ドロップイン"},
    "aa.crossfire": {"en": "Crossfire", "zh": "交叉火力", "ja": "クロスファイア"},
    "aa.faceoff": {"en": "Face Off", "zh": "针锋相对", "ja": "対決"},
    "aa.crazy": {"en": "Crazy", "zh": "疯狂", "ja": "クレイジー"},
    "aa.rings": {"en": "Rings", "zh": "彩环", "ja": "リング"},
})

TEXTS.update({
    "aa.levels": {"en": "Levels", "zh": "选关", "ja": "ステージ"},
    "aa.music": {"en": "Music", "zh": "音乐", "ja": "音楽"},
    "aa.paused": {"en": "Paused", "zh": "暂停", "ja": "一時停止"},
    "aa.wonderful": {"en": "Every level cleared!", "zh": "全部通关啦！", "ja": "全ステージクリア！"},
    "aa.replay": {"en": "Play again", "zh": "再玩一次", "ja": "もう一度"},
    "aa.scan": {"en": "Scan to get the app", "zh": "扫码下载", "ja": "スキャンしてダウンロード"},
})

TEXTS.update({
    # Block games: placement guide, ranking and dialog buttons
    "blocks.sure": {"en": "Use", "zh": "使用", "ja": "使う"},
    "blocks.cancel": {"en": "Cancel", "zh": "取消", "ja": "やめる"},
    "blocks.beat": {"en": "You beat", "zh": "击败了", "ja": ""},
    "blocks.beat.after": {"en": "% of players", "zh": "% 的玩家", "ja": "% のプレイヤーに勝利"},
    "blocks.pause": {"en": "Paused", "zh": "暂停", "ja": "ポーズ"},
    "blocks.guide.drag": {"en": "Drag a piece from below onto the board", "zh": "把下方的方块拖到棋盘上",
                          "ja": "下のピースを盤へドラッグしよう"},
    "blocks.guide.lines": {"en": "Fill a whole row or column to clear it", "zh": "填满一整行或一整列即可消除",
                           "ja": "横か縦の一列を埋めると消えます"},
    "blocks.guide.props": {"en": "Stuck? New pieces, one more cell or one less cost 100 coins",
                           "zh": "卡住了？花100金币换方块、加一格或减一格", "ja": "困ったら100コインでピース交換・マス追加・マス削除"},
    "blocks.hex.drag": {"en": "Drag a piece onto free hexagons", "zh": "把方块拖到空的六边形上", "ja": "ピースを空いた六角形へドラッグ"},
    "blocks.hex.lines": {"en": "Fill a line in any of the three directions", "zh": "三个方向填满一整条线即可消除",
                         "ja": "3方向のどれかで一列そろえると消えます"},
    "blocks.rank.name": {"en": "Name", "zh": "名字", "ja": "名前"},
    "blocks.rank.rank": {"en": "Rank", "zh": "排名", "ja": "順位"},
    "blocks.rank.score": {"en": "Score", "zh": "分数", "ja": "スコア"},
    "blocks.rank.rename": {"en": "Choose a name", "zh": "修改名字", "ja": "名前を変更"},
    "blocks.rank.new": {"en": "New name", "zh": "新名字", "ja": "新しい名前"},
})

TEXTS.update({
    "blocks.rank.myname": {"en": "My name", "zh": "我的名字", "ja": "なまえ"},
    "blocks.rank.myrank": {"en": "My rank", "zh": "我的排名", "ja": "順位"},
    "blocks.rank.myscore": {"en": "My best", "zh": "最高分", "ja": "ベスト"},
    "blocks.rank.rename.short": {"en": "Rename", "zh": "改名", "ja": "変更"},
})

# Circle-shooter game screens
TEXTS.update({
    "aa.failed": {"en": "So close!", "zh": "差一点点！", "ja": "おしい！"},
    "aa.guide.fill": {"en": "Tap to send a ball up onto a free needle tip", "zh": "点击屏幕，让小球落到空着的针尖上", "ja": "タップしてボールを空いている針の先へ"},
    "aa.guide.full": {"en": "A tip that already holds a ball, or none at all, ends the level", "zh": "碰到已有小球的针尖或落空都会失败", "ja": "ボールのある先端や、どこにも当たらないと失敗"},
    "aa.guide.match": {"en": "It must meet an arc of its own colour", "zh": "小球必须碰到同色的圆弧", "ja": "同じ色の弧に当てよう"},
    "aa.guide.miss": {"en": "Never touch a ball already on the circle", "zh": "不要碰到圆盘上已有的小球", "ja": "円の上のボールに当てないように"},
    "aa.guide.rings": {"en": "Tap to send the bottom ball up through the rings", "zh": "点击屏幕，让最下面的小球穿过圆环", "ja": "タップして一番下のボールをリングへ送ろう"},
    "aa.guide.shoot": {"en": "Tap to shoot the next ball into the circle", "zh": "点击屏幕，把小球射向圆盘", "ja": "タップして次のボールを円へ打ち込もう"},
    "aa.level": {"en": "Level", "zh": "关卡", "ja": "レベル"},
    "aa.mine": {"en": "Yours", "zh": "我的", "ja": "所持"},
    "aa.noprops": {"en": "No hearts left. Pass more levels to earn them!", "zh": "爱心不够啦，多过几关就能获得！", "ja": "ハートがありません。レベルをクリアして集めよう！"},
    "aa.passed": {"en": "Level passed!", "zh": "过关啦！", "ja": "クリア！"},
    "aa.revive": {"en": "Revive", "zh": "复活", "ja": "復活"},
    "aa.reward.gain": {"en": "Next reward", "zh": "下次奖励", "ja": "次のごほうび"},
    "aa.reward.in": {"en": "More in", "zh": "还需通过", "ja": "あと"},
    "aa.reward.levels": {"en": "levels", "zh": "关", "ja": "レベル"},
    "aa.reward.today": {"en": "Today", "zh": "今日获得", "ja": "今日"},
    "aa.tip": {"en": "A heart brings you back after a miss", "zh": "失败后用一颗爱心即可复活", "ja": "ミスしてもハート1つで復活できます"},
})

TEXTS.update({
    "coins.choose": {"en": "Free coins", "zh": "免费金币", "ja": "無料コイン"},
    "coins.dial": {"en": "Lucky Dial", "zh": "幸运转盘", "ja": "ラッキーダイヤル"},
    "coins.machine": {"en": "Slot Machine", "zh": "金币老虎机", "ja": "スロット"},
    "coins.dial.rules": {"en": "Three free spins a day, then 9 coins a spin. Up to 10 spins a day.",
                         "zh": "每天免费转3次，之后每次9金币，每天最多10次。",
                         "ja": "1日3回まで無料、その後は1回9コイン。1日10回まで。"},
    "coins.machine.rules": {"en": "The first play each day is free, then 27 coins a play. Up to 10 plays a day.",
                            "zh": "每天第一次免费，之后每次27金币，每天最多10次。",
                            "ja": "毎日1回目は無料、その後は1回27コイン。1日10回まで。"},
    "coins.spin.free": {"en": "Free spin", "zh": "免费转", "ja": "無料で回す"},
    "coins.spin.paid": {"en": "Spin", "zh": "开始", "ja": "回す"},
    "coins.stop": {"en": "Stop", "zh": "停", "ja": "ストップ"},
    "coins.short": {"en": "More coins", "zh": "金币不足", "ja": "コイン不足"},
    "coins.tomorrow": {"en": "Tomorrow", "zh": "明天再来", "ja": "また明日"},
    "coins.free.3": {"en": "3 free spins today", "zh": "今天还有3次免费", "ja": "今日はあと3回無料"},
    "coins.free.2": {"en": "2 free spins left", "zh": "还有2次免费", "ja": "あと2回無料"},
    "coins.free.1": {"en": "1 free spin left", "zh": "还有1次免费", "ja": "あと1回無料"},
    "coins.dial.price": {"en": "9 coins a spin", "zh": "每次9金币", "ja": "1回9コイン"},
    "coins.dial.short": {"en": "A spin needs 9 coins", "zh": "需要9金币才能转", "ja": "9コイン必要です"},
    "coins.machine.free": {"en": "Your first play today is free", "zh": "今天第一次免费", "ja": "今日の1回目は無料"},
    "coins.machine.price": {"en": "27 coins a play", "zh": "每次27金币", "ja": "1回27コイン"},
    "coins.machine.short": {"en": "A play needs 27 coins", "zh": "需要27金币", "ja": "27コイン必要です"},
    "coins.none": {"en": "No plays left today", "zh": "今天次数已用完", "ja": "今日はもう遊べません"},
    "coins.won.hail": {"en": "Well done!", "zh": "恭喜你！", "ja": "おめでとう！"},
    "coins.won": {"en": "You won", "zh": "获得金币", "ja": "獲得コイン"},
})

TEXTS.update({
    "apps.title": {"en": "More games", "zh": "精彩推荐", "ja": "おすすめ"},
    "apps.get": {"en": "Get", "zh": "下载", "ja": "入手"},
})

TEXTS.update({
    "invite.title": {"en": "Invite friends", "zh": "邀请好友", "ja": "友だちを招待"},
    "invite.id": {"en": "My ID", "zh": "我的ID", "ja": "わたしのID"},
    "invite.shared": {"en": "Times shared", "zh": "已分享次数", "ja": "シェア回数"},
    "invite.more": {"en": "More places to share", "zh": "更多分享方式", "ja": "ほかのシェア先"},
    "invite.coins": {"en": "Coins to claim", "zh": "可领取金币", "ja": "受け取れるコイン"},
    "invite.claim": {"en": "Claim", "zh": "领取", "ja": "受け取る"},
    "invite.wechat": {"en": "WeChat", "zh": "微信", "ja": "WeChat"},
    "invite.qq": {"en": "QQ", "zh": "QQ", "ja": "QQ"},
    "invite.moments": {"en": "Moments", "zh": "朋友圈", "ja": "モーメンツ"},
    "invite.qzone": {"en": "Qzone", "zh": "QQ空间", "ja": "Qzone"},
    "invite.weibo": {"en": "Weibo", "zh": "微博", "ja": "Weibo"},
    # The common ranking page and the friend-room invitation
    "ranking.title": {"en": "Top players", "zh": "排行榜", "ja": "ランキング"},
    "ranking.rename": {"en": "Rename", "zh": "改名", "ja": "名前変更"},
    "ranking.new": {"en": "Your new name", "zh": "输入新名字", "ja": "新しい名前"},
    "room.title": {"en": "Invite a friend to your room", "zh": "邀请好友进入房间", "ja": "友だちをルームに招待"},
    "room.pick": {"en": "Send the invitation with", "zh": "选择发送邀请的方式", "ja": "招待を送るアプリ"},
    "room.wechat": {"en": "WeChat", "zh": "微信", "ja": "WeChat"},
    "room.qq": {"en": "QQ", "zh": "QQ", "ja": "QQ"},
    "room.copied": {"en": "The invitation will be copied", "zh": "邀请将复制到剪贴板", "ja": "招待をコピーします"},
    "room.paste": {"en": "Copy and open", "zh": "复制并打开", "ja": "コピーして開く"},
    "room.not": {"en": "Not now", "zh": "暂不分享", "ja": "やめておく"},
})

TEXTS.update({
    "earn.title": {"en": "Earn coins", "zh": "赚金币", "ja": "コインをもらう"},
    "earn.invite": {"en": "Invite friends", "zh": "邀请好友", "ja": "友だちを招待"},
    "earn.draw": {"en": "Lucky draw", "zh": "幸运抽奖", "ja": "ラッキー抽選"},
    "earn.rate": {"en": "Rate the app", "zh": "给个好评", "ja": "アプリを評価"},
    "earn.name": {"en": "Choose a name +100", "zh": "设置名字 +100", "ja": "名前を決める +100"},
    "earn.referrer": {"en": "Enter a referrer +150", "zh": "填写推荐人 +150", "ja": "紹介者を入力 +150"},
    "earn.referrer.title": {"en": "Your referrer's ID", "zh": "推荐人的ID", "ja": "紹介者のID"},
})

TEXTS.update({
    # Falling-piece games
    "falling.usedup": {"en": "Out of pills!", "zh": "药丸用完了！", "ja": "カプセル切れ！"},
    "falling.pills": {"en": "Pills", "zh": "药丸", "ja": "カプセル"},
    "falling.lines": {"en": "Lines", "zh": "行数", "ja": "ライン"},
    "falling.level": {"en": "Level", "zh": "等级", "ja": "レベル"},
    "falling.stage": {"en": "Level", "zh": "关卡", "ja": "ステージ"},
    "falling.layout": {"en": "Buttons", "zh": "按钮", "ja": "ボタン"},
    "falling.saved": {"en": "Saved game", "zh": "存档", "ja": "セーブ"},
    "falling.continue": {"en": "Continue", "zh": "继续", "ja": "つづける"},
    "falling.new": {"en": "New game", "zh": "新游戏", "ja": "新しいゲーム"},
    "falling.guide.fall.turn": {"en": "Turn the row, then drop each block into its column",
                                "zh": "转动这一排，再让每个方块落进它的那一列",
                                "ja": "列を回してから、ブロックをそれぞれの列に落とそう"},
    "falling.guide.fall.groups": {"en": "Three or more touching blocks of one colour vanish. Keep the stack low!",
                                  "zh": "三个或更多相连的同色方块会消除。别让方块堆得太高！",
                                  "ja": "同じ色が3つ以上つながると消えます。積み上げすぎに注意！"},
    "falling.guide.pill.steer": {"en": "Turn and steer each pill as it falls onto the germs.",
                                 "zh": "药丸下落时可以旋转和移动，让它落到病毒上。",
                                 "ja": "落ちてくるカプセルを回して動かし、ウイルスの上に落とそう。"},
    "falling.guide.pill.lines": {"en": "Four of one colour in a line vanish. Clear every germ to pass the level.",
                                 "zh": "同色四个连成一线就会消除。消灭所有病毒即可过关。",
                                 "ja": "同じ色が4つ並ぶと消えます。ウイルスを全部消せばクリア。"},
    "falling.guide.stack.steer": {"en": "Move and turn each falling piece with the buttons; hold down to drop it fast.",
                                  "zh": "用按钮移动和旋转下落的方块，按住向下键快速落下。",
                                  "ja": "ボタンで落ちてくるブロックを動かして回そう。下を押し続けると速く落ちます。"},
    "falling.guide.stack.rows": {"en": "Fill a whole row to clear it. The game ends when the stack reaches the top.",
                                 "zh": "填满一整行即可消除。方块堆到顶部时游戏结束。",
                                 "ja": "横一列をそろえると消えます。てっぺんまで積み上がるとゲームオーバー。"},
})
