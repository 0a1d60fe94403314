"""The block games' text table, BlocksContent.xml, in the three languages. Texts that take a number hold one %d."""

from xml.sax.saxutils import escape

T = {
    "Ln_GetScore_Hint": ("Score", "得分", "スコア"),
    "Ln_GameOver_Hint": ("Game over", "游戏结束", "ゲームオーバー"),
    "Ln_StageStr": ("Level", "关卡", "ステージ"),
    "Ln_BestScoreStr": ("Best", "最高分", "ベスト"),
    "Ln_TargetScoreStr": ("Target", "目标", "目標"),
    "Ln_CurrentScoreStr": ("Score", "当前分", "スコア"),
    "Ln_ScoreTipStr": ("%d stars, %d points", "%d个星星，%d分", "%d個で%d点"),
    "Ln_SuccessStr": ("Level clear!", "过关！", "クリア！"),
    "Ln_Surplus": ("Left over", "剩余", "残り"),
    "Ln_GameOverStr": ("Game over", "游戏结束", "ゲームオーバー"),
    "Ln_GameOverStr2": ("Better luck next time", "下次加油", "また挑戦しよう"),
    "Ln_Reward": ("Bonus %d", "奖励 %d", "ボーナス %d"),
    "Ln_NoRecord": ("No saved games yet", "还没有存档", "セーブはまだありません"),
    "Ln_ItemFree": ("Free", "免费", "無料"),
    "Ln_ItemPrice": ("%d coins", "%d金币", "%dコイン"),
    "Ln_RewardGold": ("You won coins!", "获得金币！", "コインを獲得！"),
    "Ln_NoRewardGold": ("No coins this time", "这次没有金币", "今回はコインなし"),
    "Ln_NoGold": ("Not enough coins", "金币不足", "コインが足りません"),
    "Ln_ChangeColor": ("Pick a new colour", "选择新颜色", "新しい色を選ぼう"),
    "Ln_StartUse": ("Only on a full board", "只能在星星满屏时使用", "星がいっぱいのときだけ使えます"),
    "Ln_CantUseOnStart": ("Nothing to undo yet", "还没有可撤销的步骤", "まだ戻せません"),
    "Ln_CantUseRepeat": ("Only one undo at a time", "只能撤销一步", "一度に一回だけ戻せます"),
    "Ln_UseLucky": ("Lucky! More %s", "好运！更多%s", "ラッキー！%sが増えた"),
    "Ln_CantUseLucky": ("Three times a level at most", "每关最多使用三次", "1ステージ3回までです"),
    "Ln_BeyondTimes": ("Used up for this game", "本局次数已用完", "このゲームではもう使えません"),
    "Ln_NoDestroy": ("Nothing to clear", "没有可消除的", "消せるものがありません"),
    "Ln_MaxNewName": ("That name is too long", "名字太长了", "名前が長すぎます"),
    "Ln_Loading": ("Loading...", "加载中...", "読み込み中..."),
    "Ln_EmptyNewName": ("Please enter a name", "请输入名字", "名前を入力してください"),
    "Ln_WriteRecordFild": ("The record could not be saved", "存档保存失败", "記録を保存できませんでした"),
    "Ln_RankUnavailable": ("The ranking cannot be reached now", "暂时无法获取排行榜", "ランキングを取得できません"),
    "Ln_NoAppsStr": ("No recommended apps right now", "暂无推荐应用", "おすすめのアプリはまだありません"),
    "Ln_MagicClolrName": ("Magic Colour", "魔法换色", "マジックカラー"),
    "Ln_MagicClolrInfo": ("Change the colour of one star", "改变一颗星星的颜色", "星の色をひとつ変えます"),
    "Ln_LuckyName": ("Lucky Star", "幸运星", "ラッキースター"),
    "Ln_LuckyInfo": ("Five stars take the most common colour", "五颗星星变成最多的颜色", "5つの星を一番多い色に変えます"),
    "Ln_ResetName": ("Shuffle", "重排", "シャッフル"),
    "Ln_ResetInfo": ("Shuffle every star on the board", "打乱所有星星", "すべての星を並べ替えます"),
    "Ln_UndoName": ("Undo", "撤销", "元に戻す"),
    "Ln_UndoInfo": ("Take back your last move", "撤回上一步", "ひとつ前に戻します"),
    "Ln_HammerName": ("Hammer", "锤子", "ハンマー"),
    "Ln_HammerInfo": ("Break one star", "敲掉一颗星星", "星をひとつ壊します"),
    "Ln_RetryName": ("Retry", "重试", "リトライ"),
    "Ln_RetryInfo": ("Play this level again", "重玩本关", "このステージをやり直します"),
    "Ln_RefreshBlockName": ("New Pieces", "换一批", "ピース交換"),
    "Ln_RefreshBlockInfo": ("Swap all three pieces for new ones", "把三个方块全部换成新的", "3つのピースを新しくします"),
    "Ln_AddBlockName": ("Add a Cell", "加一格", "マス追加"),
    "Ln_AddBlockInfo": ("Fill one empty cell of your choice", "选一个空格填满", "好きな空きマスを埋めます"),
    "Ln_HexAddBlockInfo": ("Fill one empty hexagon", "填满一个空六边形", "空いた六角形を埋めます"),
    "Ln_DeleteBlockName": ("Clear a Cell", "减一格", "マス削除"),
    "Ln_DeleteBlockInfo": ("Empty one filled cell of your choice", "选一个方块清除", "好きなブロックを消します"),
    "Ln_HexDeleteBlockInfo": ("Empty one filled hexagon", "清除一个六边形", "六角形をひとつ消します"),
    "Ln_BlockAliveName": ("Continue", "复活", "コンティニュー"),
    "Ln_BlockAliveInfo": ("Three single cells to play on", "获得三个单格继续游戏", "1マスのピース3つで続けます"),
    "Ln_PopAliveName": ("Continue", "复活", "コンティニュー"),
    "Ln_PopALiveInfo": ("Price: %d coins", "价格：%d金币", "価格：%dコイン"),
    "Ln_GameItemMemo": ("Coins are taken when the item is used", "使用时扣除金币", "使ったときにコインが減ります"),
}

LANG_INDEX = {"en": 0, "zh": 1, "ja": 2}


def table(lang):
    i = LANG_INDEX[lang]
    rows = "".join(f"  <{key}>{escape(texts[i])}</{key}>\n" for key, texts in T.items())
    return f'<?xml version="1.0" encoding="UTF-8"?>\n<texts>\n{rows}</texts>\n'
