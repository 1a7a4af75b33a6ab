-- Level Rush: a prize for each level reached while the event runs. It has a button on the home page.

require("Activity").define(1, {
    title = "ui_act_1_title",
    description = "ui_act_1_desc",
    need = "ui_act_1_need",
    icon = "ui_act_icon_1.png",
})
