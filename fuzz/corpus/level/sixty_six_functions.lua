-- NAME=many
levelw=58
levelh=37
function f0()
%flag[1] = %flag[1] + 1
if %flag[1] == 1 then %flag[1] = 0
end
if %flag[1] == 0 then
kill_stone(0, 2);
end
end
function f1()
%flag[2] = %flag[2] + 1
if %flag[2] == 1 then %flag[2] = 0
end
if %flag[2] == 0 then
kill_stone(1, 2);
end
end
function f2()
%flag[3] = %flag[3] + 1
if %flag[3] == 1 then %flag[3] = 0
end
if %flag[3] == 0 then
kill_stone(2, 2);
end
end
function f3()
%flag[4] = %flag[4] + 1
if %flag[4] == 1 then %flag[4] = 0
end
if %flag[4] == 0 then
kill_stone(3, 2);
end
end
function f4()
%flag[5] = %flag[5] + 1
if %flag[5] == 1 then %flag[5] = 0
end
if %flag[5] == 0 then
kill_stone(4, 2);
end
end
function f5()
%flag[6] = %flag[6] + 1
if %flag[6] == 1 then %flag[6] = 0
end
if %flag[6] == 0 then
kill_stone(5, 2);
end
end
function f6()
%flag[7] = %flag[7] + 1
if %flag[7] == 1 then %flag[7] = 0
end
if %flag[7] == 0 then
kill_stone(6, 2);
end
end
function f7()
%flag[8] = %flag[8] + 1
if %flag[8] == 1 then %flag[8] = 0
end
if %flag[8] == 0 then
kill_stone(7, 2);
end
end
function f8()
%flag[9] = %flag[9] + 1
if %flag[9] == 1 then %flag[9] = 0
end
if %flag[9] == 0 then
kill_stone(8, 2);
end
end
function f9()
%flag[10] = %flag[10] + 1
if %flag[10] == 1 then %flag[10] = 0
end
if %flag[10] == 0 then
kill_stone(9, 2);
end
end
function f10()
%flag[11] = %flag[11] + 1
if %flag[11] == 1 then %flag[11] = 0
end
if %flag[11] == 0 then
kill_stone(10, 2);
end
end
function f11()
%flag[12] = %flag[12] + 1
if %flag[12] == 1 then %flag[12] = 0
end
if %flag[12] == 0 then
kill_stone(11, 2);
end
end
function f12()
%flag[13] = %flag[13] + 1
if %flag[13] == 1 then %flag[13] = 0
end
if %flag[13] == 0 then
kill_stone(12, 2);
end
end
function f13()
%flag[14] = %flag[14] + 1
if %flag[14] == 1 then %flag[14] = 0
end
if %flag[14] == 0 then
kill_stone(13, 2);
end
end
function f14()
%flag[15] = %flag[15] + 1
if %flag[15] == 1 then %flag[15] = 0
end
if %flag[15] == 0 then
kill_stone(14, 2);
end
end
function f15()
%flag[16] = %flag[16] + 1
if %flag[16] == 1 then %flag[16] = 0
end
if %flag[16] == 0 then
kill_stone(15, 2);
end
end
function f16()
%flag[17] = %flag[17] + 1
if %flag[17] == 1 then %flag[17] = 0
end
if %flag[17] == 0 then
kill_stone(16, 2);
end
end
function f17()
%flag[18] = %flag[18] + 1
if %flag[18] == 1 then %flag[18] = 0
end
if %flag[18] == 0 then
kill_stone(17, 2);
end
end
function f18()
%flag[19] = %flag[19] + 1
if %flag[19] == 1 then %flag[19] = 0
end
if %flag[19] == 0 then
kill_stone(18, 2);
end
end
function f19()
%flag[20] = %flag[20] + 1
if %flag[20] == 1 then %flag[20] = 0
end
if %flag[20] == 0 then
kill_stone(19, 2);
end
end
function f20()
%flag[21] = %flag[21] + 1
if %flag[21] == 1 then %flag[21] = 0
end
if %flag[21] == 0 then
kill_stone(20, 2);
end
end
function f21()
%flag[22] = %flag[22] + 1
if %flag[22] == 1 then %flag[22] = 0
end
if %flag[22] == 0 then
kill_stone(21, 2);
end
end
function f22()
%flag[23] = %flag[23] + 1
if %flag[23] == 1 then %flag[23] = 0
end
if %flag[23] == 0 then
kill_stone(22, 2);
end
end
function f23()
%flag[24] = %flag[24] + 1
if %flag[24] == 1 then %flag[24] = 0
end
if %flag[24] == 0 then
kill_stone(23, 2);
end
end
function f24()
%flag[25] = %flag[25] + 1
if %flag[25] == 1 then %flag[25] = 0
end
if %flag[25] == 0 then
kill_stone(24, 2);
end
end
function f25()
%flag[26] = %flag[26] + 1
if %flag[26] == 1 then %flag[26] = 0
end
if %flag[26] == 0 then
kill_stone(25, 2);
end
end
function f26()
%flag[27] = %flag[27] + 1
if %flag[27] == 1 then %flag[27] = 0
end
if %flag[27] == 0 then
kill_stone(26, 2);
end
end
function f27()
%flag[28] = %flag[28] + 1
if %flag[28] == 1 then %flag[28] = 0
end
if %flag[28] == 0 then
kill_stone(27, 2);
end
end
function f28()
%flag[29] = %flag[29] + 1
if %flag[29] == 1 then %flag[29] = 0
end
if %flag[29] == 0 then
kill_stone(28, 2);
end
end
function f29()
%flag[30] = %flag[30] + 1
if %flag[30] == 1 then %flag[30] = 0
end
if %flag[30] == 0 then
kill_stone(29, 2);
end
end
function f30()
%flag[31] = %flag[31] + 1
if %flag[31] == 1 then %flag[31] = 0
end
if %flag[31] == 0 then
kill_stone(30, 2);
end
end
function f31()
%flag[32] = %flag[32] + 1
if %flag[32] == 1 then %flag[32] = 0
end
if %flag[32] == 0 then
kill_stone(31, 2);
end
end
function f32()
%flag[33] = %flag[33] + 1
if %flag[33] == 1 then %flag[33] = 0
end
if %flag[33] == 0 then
kill_stone(32, 2);
end
end
function f33()
%flag[34] = %flag[34] + 1
if %flag[34] == 1 then %flag[34] = 0
end
if %flag[34] == 0 then
kill_stone(33, 2);
end
end
function f34()
%flag[35] = %flag[35] + 1
if %flag[35] == 1 then %flag[35] = 0
end
if %flag[35] == 0 then
kill_stone(34, 2);
end
end
function f35()
%flag[36] = %flag[36] + 1
if %flag[36] == 1 then %flag[36] = 0
end
if %flag[36] == 0 then
kill_stone(35, 2);
end
end
function f36()
%flag[37] = %flag[37] + 1
if %flag[37] == 1 then %flag[37] = 0
end
if %flag[37] == 0 then
kill_stone(36, 2);
end
end
function f37()
%flag[38] = %flag[38] + 1
if %flag[38] == 1 then %flag[38] = 0
end
if %flag[38] == 0 then
kill_stone(37, 2);
end
end
function f38()
%flag[39] = %flag[39] + 1
if %flag[39] == 1 then %flag[39] = 0
end
if %flag[39] == 0 then
kill_stone(38, 2);
end
end
function f39()
%flag[40] = %flag[40] + 1
if %flag[40] == 1 then %flag[40] = 0
end
if %flag[40] == 0 then
kill_stone(39, 2);
end
end
function f40()
%flag[41] = %flag[41] + 1
if %flag[41] == 1 then %flag[41] = 0
end
if %flag[41] == 0 then
kill_stone(40, 2);
end
end
function f41()
%flag[42] = %flag[42] + 1
if %flag[42] == 1 then %flag[42] = 0
end
if %flag[42] == 0 then
kill_stone(41, 2);
end
end
function f42()
%flag[43] = %flag[43] + 1
if %flag[43] == 1 then %flag[43] = 0
end
if %flag[43] == 0 then
kill_stone(42, 2);
end
end
function f43()
%flag[44] = %flag[44] + 1
if %flag[44] == 1 then %flag[44] = 0
end
if %flag[44] == 0 then
kill_stone(43, 2);
end
end
function f44()
%flag[45] = %flag[45] + 1
if %flag[45] == 1 then %flag[45] = 0
end
if %flag[45] == 0 then
kill_stone(44, 2);
end
end
function f45()
%flag[46] = %flag[46] + 1
if %flag[46] == 1 then %flag[46] = 0
end
if %flag[46] == 0 then
kill_stone(45, 2);
end
end
function f46()
%flag[47] = %flag[47] + 1
if %flag[47] == 1 then %flag[47] = 0
end
if %flag[47] == 0 then
kill_stone(46, 2);
end
end
function f47()
%flag[48] = %flag[48] + 1
if %flag[48] == 1 then %flag[48] = 0
end
if %flag[48] == 0 then
kill_stone(47, 2);
end
end
function f48()
%flag[49] = %flag[49] + 1
if %flag[49] == 1 then %flag[49] = 0
end
if %flag[49] == 0 then
kill_stone(48, 2);
end
end
function f49()
%flag[50] = %flag[50] + 1
if %flag[50] == 1 then %flag[50] = 0
end
if %flag[50] == 0 then
kill_stone(49, 2);
end
end
function f50()
%flag[51] = %flag[51] + 1
if %flag[51] == 1 then %flag[51] = 0
end
if %flag[51] == 0 then
kill_stone(50, 2);
end
end
function f51()
%flag[52] = %flag[52] + 1
if %flag[52] == 1 then %flag[52] = 0
end
if %flag[52] == 0 then
kill_stone(51, 2);
end
end
function f52()
%flag[53] = %flag[53] + 1
if %flag[53] == 1 then %flag[53] = 0
end
if %flag[53] == 0 then
kill_stone(52, 2);
end
end
function f53()
%flag[54] = %flag[54] + 1
if %flag[54] == 1 then %flag[54] = 0
end
if %flag[54] == 0 then
kill_stone(53, 2);
end
end
function f54()
%flag[55] = %flag[55] + 1
if %flag[55] == 1 then %flag[55] = 0
end
if %flag[55] == 0 then
kill_stone(54, 2);
end
end
function f55()
%flag[56] = %flag[56] + 1
if %flag[56] == 1 then %flag[56] = 0
end
if %flag[56] == 0 then
kill_stone(55, 2);
end
end
function f56()
%flag[57] = %flag[57] + 1
if %flag[57] == 1 then %flag[57] = 0
end
if %flag[57] == 0 then
kill_stone(56, 2);
end
end
function f57()
%flag[58] = %flag[58] + 1
if %flag[58] == 1 then %flag[58] = 0
end
if %flag[58] == 0 then
kill_stone(57, 2);
end
end
function f58()
%flag[59] = %flag[59] + 1
if %flag[59] == 1 then %flag[59] = 0
end
if %flag[59] == 0 then
kill_stone(58, 2);
end
end
function f59()
%flag[60] = %flag[60] + 1
if %flag[60] == 1 then %flag[60] = 0
end
if %flag[60] == 0 then
kill_stone(59, 2);
end
end
function f60()
%flag[61] = %flag[61] + 1
if %flag[61] == 1 then %flag[61] = 0
end
if %flag[61] == 0 then
kill_stone(60, 2);
end
end
function f61()
%flag[62] = %flag[62] + 1
if %flag[62] == 1 then %flag[62] = 0
end
if %flag[62] == 0 then
kill_stone(61, 2);
end
end
function f62()
%flag[63] = %flag[63] + 1
if %flag[63] == 1 then %flag[63] = 0
end
if %flag[63] == 0 then
kill_stone(62, 2);
end
end
function f63()
%flag[64] = %flag[64] + 1
if %flag[64] == 1 then %flag[64] = 0
end
if %flag[64] == 0 then
kill_stone(63, 2);
end
end
function f64()
%flag[65] = %flag[65] + 1
if %flag[65] == 1 then %flag[65] = 0
end
if %flag[65] == 0 then
kill_stone(64, 2);
end
end
function f65()
%flag[66] = %flag[66] + 1
if %flag[66] == 1 then %flag[66] = 0
end
if %flag[66] == 0 then
kill_stone(65, 2);
end
end
