import QtQuick

// The picture for an asset path the game names ("art/pic/map/daojuyu.png", ...), drawn by us
// at whatever size it is given. A path we have not drawn gets the generic card.
Item {
    id: root
    property string pic
    // How far a chess cell's ring is filled, from 0 to 1; other pictures are always whole.
    property real progress: 1
    // Whether pic is one of ours, for views that would rather show nothing than the generic.
    readonly property bool known: pictures[pic] !== undefined

    readonly property var pictures: ({
        "art/pic/map/daojuyu.png": daojuyu,
        "art/pic/map/daojufang.png": daojufang,
        "art/pic/map/f0c6972f23cecd3a027d95c98ac8af59.jpg": chushiHuiyi,
        "art/pic/map/youyunge.png": youyunge,
        "art/pic/character/fangmuchun.png": fangmuchun,
        "art/pic/shop/daojushop.png": shop,
        "art/pic/map/tiandaoqiyi.png": tiandao,
        "art/pic/enemy/xiaogong.png": xiaogong,
        "art/pic/enemy/chenfeiji.png": chenfeiji,
        "art/pic/enemy/cengyimin.png": zengyimin,
        "art/pic/enemy/fengpopo.png": fengpopo,
        "art/pic/pro/base.png": proBase,
        "art/pic/pro/1.png": pro1,
        "art/pic/pro/2.png": pro2,
        "art/pic/pro/3.png": pro3,
        "art/pic/pro/4.png": pro4,
        "art/pic/pro/5.png": pro5
    })

    Loader {
        anchors.fill: parent
        sourceComponent: root.pictures[root.pic] || generic
    }

    Component { id: daojuyu; ArtDaojuyu {} }
    Component { id: daojufang; ArtDaojufang {} }
    Component { id: chushiHuiyi; ArtChushiHuiyi {} }
    Component { id: youyunge; ArtYouyunge {} }
    Component { id: fangmuchun; ArtFangmuchun {} }
    Component { id: shop; ArtZhigongShop {} }
    Component { id: tiandao; ArtTiandaoQi {} }
    Component { id: xiaogong; ArtXiaogong {} }
    Component { id: chenfeiji; ArtChenfeiji {} }
    Component { id: zengyimin; ArtZengyimin {} }
    Component { id: fengpopo; ArtFengpopo {} }
    Component { id: generic; ArtGeneric {} }
    // The chess cells' rings by reward: gold, experience, card fragments, bag fragments, a card.
    Component { id: proBase; ArtProRing { track: true } }
    Component { id: pro1; ArtProRing { progress: root.progress; color: "#c9a04a" } }
    Component { id: pro2; ArtProRing { progress: root.progress; color: "#5f9a82" } }
    Component { id: pro3; ArtProRing { progress: root.progress; color: "#c0392b" } }
    Component { id: pro4; ArtProRing { progress: root.progress; color: "#7a5a9a" } }
    Component { id: pro5; ArtProRing { progress: root.progress; color: "#e8dcc2" } }
}
